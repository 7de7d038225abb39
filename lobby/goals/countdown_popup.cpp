/*
 * Writes a time left as text and runs the popup's redraw once a second.
 */
#include "lobby/goals/countdown_popup.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "common/yield_cache.hpp"

namespace tb {
namespace time_left {
namespace {

constexpr std::chrono::days kDay{1};

template <class Unit>
std::int64_t Whole(TimeSpan span) {
  // A time already past counts as zero, so no text turns negative. Parts of a unit are dropped:
  // 59.9 seconds are 59.
  return std::chrono::floor<Unit>(std::max(span, TimeSpan::zero())).count();
}

std::string WholeDays(TimeSpan left) {
  return fmt::format("{}{}", Whole<std::chrono::days>(left), GameCommon::GetString("time.day.short"));
}

}  // namespace

std::string Minutes(TimeSpan left) {
  // Minutes do not roll over into hours: 3725 seconds give "62 : 05".
  return fmt::format("{} : {:02}", Whole<std::chrono::minutes>(left), Whole<std::chrono::seconds>(left) % 60);
}

std::string Hours(TimeSpan left) {
  return fmt::format("{:02}:{:02}:{:02}", Whole<std::chrono::hours>(left),
                     Whole<std::chrono::minutes>(left) % 60, Whole<std::chrono::seconds>(left) % 60);
}

// For 76 hours the day part is 3, and the remainder of 4 hours is written as "04:00:00".
std::string Days(TimeSpan left) { return fmt::format("{} {}", WholeDays(left), Hours(left % kDay)); }

std::string RoughDays(TimeSpan left) {
  if (left < kDay) return Hours(left);
  return fmt::format("{} {:02}H", WholeDays(left), Whole<std::chrono::hours>(left % kDay));
}

}  // namespace time_left

void CountdownPopup::Hide() {
  TimerStop();
  Popup::Hide();
}

void CountdownPopup::TimerStart() {
  // A second start replaces the running loop, so that two never redraw side by side.
  TimerStop();
  timer_ = StartTask(TimerRun());
}

Task CountdownPopup::TimerRun() {
  // Drawing before the check means that a countdown already over is still written once.
  TimeUpdate();
  while (!TimeIsUp()) {
    co_await YieldCache::WaitForSeconds(1);
    TimeUpdate();
  }
}

}  // namespace tb
