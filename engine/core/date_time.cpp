/*
 * Converts instants to and from Unix milliseconds and text. Both text forms share `WholeSeconds`,
 * and `ParseDateTime` reads them back. Input is checked against the years 1 to 9999 and yields
 * nothing when it does not fit, while the writers take their argument as it is.
 */
#include "engine/core/date_time.hpp"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.hpp"

namespace tb {
namespace {

using namespace std::chrono;

// One digit for each power of ten in a `TimeSpan` tick, so a fraction of seven digits is a count
// of ticks.
constexpr std::size_t kFractionDigits = 7;
constexpr date::sys_days kFirstDay = date::year(1) / 1 / 1;
constexpr date::sys_days kEndDay = date::year(10000) / 1 / 1;

std::string WholeSeconds(DateTime time, char separator) {
  const date::year_month_day day(floor<days>(time));
  const date::hh_mm_ss clock(floor<seconds>(time - DateOf(time)));
  return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", int(day.year()), unsigned(day.month()),
                     unsigned(day.day()), separator, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<DateTime> FromUnixMilliseconds(std::int64_t count) {
  const sys_time<milliseconds> time{milliseconds(count)};
  // Compared as milliseconds, before the conversion to finer ticks could overflow on a huge count.
  if (time < kFirstDay || time >= kEndDay) return std::nullopt;
  return time;
}

std::int64_t ToUnixMilliseconds(DateTime time) {
  // Rounds towards the past, also before 1970: one tick before the epoch gives -1, not 0.
  return floor<milliseconds>(time.time_since_epoch()).count();
}

DateTime DateOf(DateTime time) { return floor<days>(time); }

std::string ToIsoText(DateTime time) {
  std::string fraction = fmt::format(".{:0{}}", (time - floor<seconds>(time)).count(), kFractionDigits);
  // ".2500000" becomes ".25". For a whole second nothing but zeros and the point is found, so the
  // entire fraction goes.
  fraction.erase(fraction.find_last_not_of("0.") + 1);
  return WholeSeconds(time, 'T') + fraction;
}

std::string ToPlainText(DateTime time) { return WholeSeconds(time, ' '); }

std::optional<DateTime> ParseDateTime(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  // A '0' in the shape accepts any digit; other characters must match, except that a space may
  // replace the 'T'.
  const auto fits = [](char shape, char c) {
    return shape == '0' ? IsDigit(c) : c == shape || (shape == 'T' && c == ' ');
  };
  if (text.ends_with('Z')) text.remove_suffix(1);
  // A text shorter than the shape fails too, so the fixed positions read below exist and hold
  // digits.
  if (!std::ranges::equal(kShape, text.substr(0, kShape.size()), fits)) return std::nullopt;

  const auto number = [text](std::size_t at, std::size_t digits) {
    return *ParseInt(text.substr(at, digits));
  };
  const date::year_month_day day = date::year(number(0, 4)) / number(5, 2) / number(8, 2);
  const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
  // `ok` refuses dates such as 30 February, and the comparison refuses the year 0.
  if (!day.ok() || date::sys_days(day) < kFirstDay || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  const DateTime time = date::sys_days(day) + hours(hour) + minutes(minute) + seconds(second);
  if (text.size() == kShape.size()) return time;

  std::string fraction(text.substr(kShape.size() + 1));
  if (text[kShape.size()] != '.' || fraction.empty() || !std::ranges::all_of(fraction, IsDigit))
    return std::nullopt;
  // Pads or cuts to whole ticks: "25" becomes 2500000, a quarter of a second, and an eighth digit
  // is dropped.
  fraction.resize(kFractionDigits, '0');
  return time + TimeSpan(*ParseInt(fraction));
}

}  // namespace tb
