// A date of the player record.
#pragma once

#include "engine/core/date_time.hpp"

namespace tb {

struct RecordTime : DateTime {
  constexpr RecordTime(DateTime time = {}, bool fromDeviceClock = false)
      : DateTime(time), isFromDeviceClock(fromDeviceClock) {}

  /// Taken before the server's time had arrived. Such a date is stored with a closing "Z".
  bool isFromDeviceClock;
};

// A time that was never set is one of three instants of 12 July 1973.
inline constexpr DateTime kUnsetTimeA{std::chrono::milliseconds(111'294'071'020)};
inline constexpr DateTime kUnsetTimeB{std::chrono::milliseconds(111'294'071'021)};
inline constexpr DateTime kUnsetTimeC{std::chrono::milliseconds(111'294'071'023)};

}  // namespace tb
