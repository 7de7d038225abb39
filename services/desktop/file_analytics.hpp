// The desktop's analytics: one line an event in a file of bounded size. Nothing leaves the machine.
#pragma once

#include <cstdint>

#include "engine/core/signal.hpp"
#include "services/analytics.hpp"
#include "services/device_clock.hpp"

namespace tb {

class FileAnalytics final : public Analytics {
 public:
  /// Past this size the older half of the file is dropped.
  static constexpr std::size_t kMaxBytes = 256 * 1024;

  FileAnalytics(std::string file, const DeviceClock& clock) : file_(std::move(file)), clock_(clock) {}

  void AvailabilityCheck(Completion<Done> done) override;
  void LogEvent(const std::string& name) override;

  Signal<const std::string&> logged;

 private:
  bool FileEnsure() const;
  void OlderHalfDrop() const;

  std::string file_;
  const DeviceClock& clock_;
};

}  // namespace tb
