// Keeps the fixed step in time with the wall clock.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/time.hpp"

namespace tb {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kFrameRate;
  /// Time lost beyond this is let go: a slow machine plays slowly instead of falling ever further behind.
  static constexpr int kMostStepsAtOnce = 4;

  explicit FramePacer(Clock::time_point start) : next_(start) {}

  /// How many steps to run now.
  int TakeSteps(Clock::time_point now) {
    if (now < next_) return 0;
    const auto due = (now - next_) / kStep + 1;
    next_ += due * kStep;
    return static_cast<int>(std::min<Clock::rep>(due, kMostStepsAtOnce));
  }

  Clock::time_point nextStep() const { return next_; }

 private:
  Clock::time_point next_;
};

}  // namespace tb
