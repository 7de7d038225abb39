// How a run of the driver is set up.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "common/game_common.hpp"
#include "engine/core/date_time.hpp"
#include "services/build_settings.hpp"
#include "services/device.hpp"

namespace tb::driver {

/// What is compiled into the game, replaced for the length of a run.
struct BuildSwitches {
  PublishType publishType = GameCommon::PUBLISH_TYPE;
  bool gameServer = GameCommon::IS_GAME_SERVER;
  bool tempLoginCheck = GameCommon::TEST_TEMP_LOGIN_CHECK;
  bool qordaTest = GameCommon::QORDA_TEST;
};

struct Options {
  /// The user folder. Empty: a temporary one, removed afterwards.
  std::string home;
  /// Empty: the one beside the program's folder.
  std::string data;
  std::uint64_t seed = 1;
  /// In pixels.
  glm::ivec2 size{540, 960};
  /// Shows this template on a bare stage instead of starting the game; an empty path leaves the stage bare.
  std::optional<std::string> scene;

  // The device.
  /// UTC at the start, on the device and on the embedded server.
  DateTime time = *ParseDateTime("2026-03-02T09:00:00");
  TimeSpan utcOffset{0};
  /// Stored as the player's choice.
  std::optional<int> language;
  std::string systemLanguage;
  PlatformKind platform = PlatformKind::Android;
  int osLevel = DeviceFacts{}.osLevel;

  // The embedded server.
  /// The text of the guest's stored record.
  std::optional<std::string> record;
  bool tester = false;
  int lowestVersion = 0;

  // The build. Its settings may name a running server in place of the embedded one.
  BuildSwitches build;
  BuildSettings settings;
};

}  // namespace tb::driver
