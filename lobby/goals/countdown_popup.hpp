// A popup with a countdown on the game clock, and the ways in which a time left is written.
#pragma once

#include <string>

#include "engine/core/date_time.hpp"
#include "lobby/lobby_component.hpp"

namespace tb {

namespace time_left {

/// "4 : 05".
std::string Minutes(TimeSpan left);
/// "04:05:06".
std::string Hours(TimeSpan left);
/// "3d 04:05:06".
std::string Days(TimeSpan left);
/// "3d 04H", and as `Hours` on the last day.
std::string RoughDays(TimeSpan left);

}  // namespace time_left

class CountdownPopup : public Popup {
 public:
  void Hide() override;

  /// Runs `TimeUpdate` now and then every second, until the popup is hidden.
  void TimerStart();
  void TimerStop() { timer_.Stop(); }

 protected:
  virtual void TimeUpdate() = 0;
  /// Whether there is nothing left to count down.
  virtual bool TimeIsUp() const { return false; }

 private:
  Task TimerRun();

  TaskHandle timer_;
};

}  // namespace tb
