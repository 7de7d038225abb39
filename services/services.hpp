// Everything outside the process that the game talks to, handed to it as one bundle.
// It owns none of them: services/desktop/ fills it for the desktop, and a test points what it needs at fakes.
#pragma once

#include <functional>
#include <memory>

#include "services/analytics.hpp"
#include "services/app_update.hpp"
#include "services/attribution.hpp"
#include "services/backend_client.hpp"
#include "services/build_settings.hpp"
#include "services/device.hpp"
#include "services/device_clock.hpp"
#include "services/game_server_client.hpp"
#include "services/platform_games.hpp"
#include "services/reminders.hpp"

namespace tb {

struct Services {
  BuildSettings settings;

  DeviceClock* clock = nullptr;
  Device* device = nullptr;
  BackendClient* backend = nullptr;
  PlatformGames* platformGames = nullptr;
  Analytics* analytics = nullptr;
  Attribution* attribution = nullptr;
  Reminders* reminders = nullptr;

  /// The game makes a new client on every entry into "loading", and for every update check.
  std::function<std::unique_ptr<GameServerClient>()> makeGameServerClient;
  std::function<std::unique_ptr<AppUpdateClient>()> makeAppUpdateClient;
};

}  // namespace tb
