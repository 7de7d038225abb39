// Time arithmetic, time texts and network time. "Now" is UTC unless it says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"

namespace tb {

class DeviceClock;

struct TimeUtility {
  /// Null stands for the system's clock.
  static inline const DeviceClock* clock = nullptr;
  // Both start as the build's settings.
  static std::vector<std::string> ntpServers;
  static std::string ntpPort;

  static DateTime Today();
  static DateTime TodayWithOffset(int minutes) { return Today() + std::chrono::minutes(minutes); }
  /// On the local clock.
  static DateTime Tomorrow();
  static std::int64_t CurrentTimeMillis() { return ToUnixMilliseconds(Today()); }
  static bool TimeIsDifferent(std::int64_t m1, std::int64_t m2, std::int64_t offset) {
    return m2 + offset < m1 || m1 < m2 - offset;
  }
  static void SetStartTimeMillis(std::int64_t ms) { startTimeMillis = ms; }
  static void SetStartServerTimeMillis(std::int64_t ms) { startServerTimeMillis = ms; }

  /// Both throw std::out_of_range for a time outside the years 1 to 9999.
  static DateTime ToDateTime(std::int64_t ms);
  static DateTime ToDateTime(double ms);
  static std::int64_t UnixTimeHours(std::int64_t ms);
  static std::int64_t UnixTimeDays(std::int64_t ms);
  static std::int64_t UnixTimeHours(DateTime time) { return UnixTimeHours(ToUnixMilliseconds(time)); }
  static std::int64_t UnixTimeDays(DateTime time) { return UnixTimeDays(ToUnixMilliseconds(time)); }

  static DateTime TomorrowZero() { return DateOf(Today()) + std::chrono::days(1); }
  static TimeSpan TomorrowDelta();
  static std::int64_t GetTimeRemainsLongUntilTomorrow_0();
  static std::string GetTimeRemainsStringUntilTomorrow_0() {
    return GetTimeString(GetTimeRemainsLongUntilTomorrow_0());
  }
  static float GetTimeRemainsNormUntilTomorrow_0();
  static bool DayPassed(DateTime, DateTime) { return true; }
  static bool WeekPassed(DateTime, DateTime) { return true; }

  static std::string ToString(DateTime time) { return ToPlainText(time); }
  static std::string FormatString(DateTime time) { return ToPlainText(time); }
  static std::string FormatStringWithWeek(DateTime time);
  /// Reads just what `ToString` writes; anything else is the start of 1970.
  static DateTime Parse(std::string_view text);
  /// "01:01", "01:00:00" or "1:01:01:01": as many fields as it takes.
  static std::string GetTimeString(std::int64_t ms);

  // An offset that is kept in the preferences for whoever wants to apply it.
  static void InitUtility();
  static void SetDatetimeOffset(int offset);
  static void IncreaseDatetimeOffset(int by) { SetDatetimeOffset(_dt_offset + by); }
  static int GetDatetimeOffset() { return _dt_offset; }

  /// Unix time in milliseconds by the network, or 0. Each silent server holds the caller up for 3 s.
  static std::int64_t CurrentTimeServerMillis();
  static std::int64_t CurrentTimeServerMillis(const std::string& server);

  // Eight stopwatches. Any other tag throws std::out_of_range.
  static void PerformanceCheckStart(int tag) { performances.at(tag) = CurrentTimeMillis(); }
  static std::string PerformanceReport(int tag);
  static void PerformanceReportToLog(int tag);

 private:
  static inline int _dt_offset = 0;
  static inline std::array<std::int64_t, 8> performances{};
  static inline std::int64_t startTimeMillis = 0, startServerTimeMillis = 0;
};

}  // namespace tb
