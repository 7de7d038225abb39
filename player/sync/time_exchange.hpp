// Asks the server what time it is. The game clock stands still in the background, so it is asked on every
// return.
#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.hpp"
#include "services/completion.hpp"

namespace tb {

class PlayerApp;

/// Replies that are still on their way when this goes are dropped.
class TimeExchange : public Tracked {
 public:
  TimeExchange(PlayerApp& app, std::function<void(DateTime)> timeArrived)
      : gameManager(app), timeArrived_(std::move(timeArrived)) {}

  void Request();

 private:
  void TimeOnCloudSciprtResponse(const std::string& reply);
  void TimeOnCloudSciprtError(const std::string& error);
  void Failed(const std::string& message, bool isFinal = false);
  void ServerTimeFailGoToLoading();

  PlayerApp& gameManager;
  std::function<void(DateTime)> timeArrived_;
};

}  // namespace tb
