/*
 * Reads the current time through a replaceable clock, converts and formats Unix milliseconds, and
 * keeps a date offset in the preferences. Methods that need the present moment here go through
 * Clock or Today, so setting TimeUtility::clock changes what they see at once. InitUtility loads
 * the offset that SetDatetimeOffset stored.
 */
#include "common/utility/time_utility.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/preferences.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "services/desktop/system_clock.hpp"

namespace tb {
namespace {

constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr std::string_view kOffsetKey = "_datetime_offset";

const DeviceClock& Clock() {
  static const SystemClock system;
  return TimeUtility::clock ? *TimeUtility::clock : system;
}

}  // namespace

// This is the present UTC moment with its time of day, not midnight.
DateTime TimeUtility::Today() { return Clock().UtcNow(); }

DateTime TimeUtility::Tomorrow() { return Clock().LocalNow() + std::chrono::days(1); }

DateTime TimeUtility::ToDateTime(std::int64_t ms) {
  const std::optional<DateTime> time = FromUnixMilliseconds(ms);
  if (!time) throw std::out_of_range(fmt::format("{} ms is no date", ms));
  return *time;
}

// Rounds to the nearest millisecond, halves away from zero. The explicit type selects the integer
// overload.
DateTime TimeUtility::ToDateTime(double ms) { return ToDateTime(std::int64_t{std::llround(ms)}); }

std::int64_t TimeUtility::UnixTimeHours(std::int64_t ms) { return ms / kHour; }

std::int64_t TimeUtility::UnixTimeDays(std::int64_t ms) { return ms / kDay; }

TimeSpan TimeUtility::TomorrowDelta() {
  // The clock is read once, so the date and the time of day belong to the same moment. At exactly
  // midnight the result is a full day.
  const DateTime now = Today();
  return DateOf(now) + std::chrono::days(1) - now;
}

std::int64_t TimeUtility::GetTimeRemainsLongUntilTomorrow_0() {
  return TomorrowDelta() / std::chrono::milliseconds(1);
}

float TimeUtility::GetTimeRemainsNormUntilTomorrow_0() {
  // At 06:00 UTC, 64,800,000 of 86,400,000 ms remain, which gives 0.75.
  return static_cast<float>(GetTimeRemainsLongUntilTomorrow_0()) / kDay;
}

std::string TimeUtility::FormatStringWithWeek(DateTime time) {
  constexpr std::string_view kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
  // Rounding down, not towards zero, keeps moments before 1970 on their own day.
  const std::chrono::weekday day(std::chrono::floor<std::chrono::days>(time));
  return fmt::format("{}({})", ToPlainText(time), kDays[day.c_encoding()]);
}

DateTime TimeUtility::Parse(std::string_view text) {
  const std::optional<DateTime> time = ParseDateTime(text);
  // Only text that formats back to itself is accepted. Anything else gives a default DateTime,
  // which looks the same as a valid text for that moment.
  return time && ToPlainText(*time) == text ? *time : DateTime();
}

std::string TimeUtility::GetTimeString(std::int64_t ms) {
  // The sign stands before the two digits, and is not one of them.
  const auto field = [](std::int64_t number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
  };
  std::string text = field(ms / kMinute % 60) + ":" + field(ms / kSecond % 60);
  // Hours and days appear only once reached: 65,000 ms gives "01:05", and 93,784,000 ms gives
  // "1:02:03:04".
  if (ms / kHour != 0) text = field(ms / kHour % 24) + ":" + text;
  return ms / kDay != 0 ? fmt::format("{}:{}", ms / kDay, text) : text;
}

void TimeUtility::InitUtility() { _dt_offset = Engine::Current().preferences().GetInt(kOffsetKey); }

void TimeUtility::SetDatetimeOffset(int offset) {
  _dt_offset = offset;
  Engine::Current().preferences().SetInt(kOffsetKey, offset);
}

std::string TimeUtility::PerformanceReport(int tag) {
  // The tag must already have its starting time in `performances`.
  return fmt::format("{}ms", CurrentTimeMillis() - performances.at(tag));
}

void TimeUtility::PerformanceReportToLog(int tag) {
  Log::Info("Performance Report <tag-{}>: {}", tag, PerformanceReport(tag));
}

}  // namespace tb
