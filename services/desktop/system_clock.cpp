/*
 * Reads the system clock as UTC, and gets local time by adding the zone's offset.
 */
#include "services/desktop/system_clock.hpp"

#include <ctime>

namespace tb {

DateTime SystemClock::UtcNow() const {
  return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

DateTime SystemClock::LocalNow() const {
  const DateTime now = UtcNow();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds east of UTC: 7200 turns 10:00 into 12:00.
  return now + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace tb
