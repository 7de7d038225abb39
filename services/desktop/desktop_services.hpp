// Every service in its desktop form. Their files are in the user folder, and nothing leaves the machine
// unless the settings name a server.
#pragma once

#include "engine/core/handle.hpp"
#include "services/desktop/desktop_device.hpp"
#include "services/desktop/file_analytics.hpp"
#include "services/desktop/file_reminders.hpp"
#include "services/desktop/local_platform_games.hpp"
#include "services/desktop/local_store.hpp"
#include "services/net/clients.hpp"
#include "services/net/embedded_transport.hpp"
#include "services/services.hpp"

namespace tb {

struct DesktopOptions {
  BuildSettings settings;
  PlatformKind platform = PlatformKind::Android;
  int osLevel = DeviceFacts{}.osLevel;
  /// Whether links open the browser and copies reach the clipboard.
  bool useDesktop = false;
  server::Settings embeddedServer;
  /// Empty: the embedded server reads the device's clock.
  server::Clock embeddedServerClock;
};

/// Works with the current engine, whose frames move the requests along.
class DesktopServices : public Tracked {
 public:
  /// Throws a std::runtime_error when the folder cannot be used or a named server has no key.
  DesktopServices(const std::string& homeFolder, DeviceClock& clock, const DesktopOptions& options);

  Services& services() { return services_; }
  /// Null when the settings name a server.
  EmbeddedTransport* embedded() const { return dynamic_cast<EmbeddedTransport*>(transport_.get()); }
  bool isWaitingForNetwork() const;

  DesktopDevice device;
  LocalPlatformGames platformGames;
  FileAnalytics analytics;
  NotedAttribution attribution;
  FileReminders reminders;

 private:
  std::unique_ptr<Transport> transport_;
  LineBackendClient backend_;
  Services services_;
};

}  // namespace tb
