// The phone's own clock. The player can set it, so the game's periods run on the server's time instead.
#pragma once

#include "engine/core/date_time.hpp"

namespace tb {

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;

  virtual DateTime UtcNow() const = 0;
  /// What the clock on the wall reads in the device's time zone.
  virtual DateTime LocalNow() const = 0;
};

}  // namespace tb
