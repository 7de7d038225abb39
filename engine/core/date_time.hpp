// Instants and spans to a tenth of a microsecond, in the years 1 to 9999.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tb {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A reading of some clock, UTC or local; it carries no zone.
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

/// Milliseconds since 1970; none outside the supported years.
std::optional<DateTime> FromUnixMilliseconds(std::int64_t milliseconds);
std::int64_t ToUnixMilliseconds(DateTime time);
/// The midnight that begins the time's day.
DateTime DateOf(DateTime time);

/// "2026-03-02T09:00:00.25": up to seven fraction digits, trailing zeros dropped, no zone.
std::string ToIsoText(DateTime time);
/// "2026-03-02 09:00:00".
std::string ToPlainText(DateTime time);
/// Reads either form, with or without a fraction and a closing "Z".
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace tb
