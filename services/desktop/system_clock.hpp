// The computer's clock and time zone.
#pragma once

#include "services/device_clock.hpp"

namespace tb {

class SystemClock final : public DeviceClock {
 public:
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
};

}  // namespace tb
