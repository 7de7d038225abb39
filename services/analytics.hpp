// Counts what players do, as named events.
#pragma once

#include <string>

#include "services/completion.hpp"

namespace tb {

class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Checks and repairs what the service needs. The error is the status of a service that stays unavailable.
  virtual void AvailabilityCheck(Completion<Done> done) = 0;
  /// Throws a std::exception when the event cannot be taken.
  virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace tb
