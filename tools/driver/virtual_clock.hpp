// The clock of the device and of its embedded server in a driven run. It moves only when it is told to.
#pragma once

#include "engine/time.hpp"
#include "services/device_clock.hpp"

namespace tb::driver {

class VirtualClock final : public DeviceClock {
 public:
  VirtualClock(DateTime start, TimeSpan utcOffset) : start_(start), utcOffset_(utcOffset) {}

  DateTime UtcNow() const override { return start_ + std::chrono::floor<TimeSpan>(frames_); }
  DateTime LocalNow() const override { return UtcNow() + utcOffset_; }

  void FrameAdd() { ++frames_; }
  void Skip(TimeSpan span) { start_ += span; }

 private:
  DateTime start_;
  TimeSpan utcOffset_;
  /// Counted apart, because a frame is no whole number of ticks.
  std::chrono::duration<std::int64_t, std::ratio<1, Time::kFrameRate>> frames_{0};
};

}  // namespace tb::driver
