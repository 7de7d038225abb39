// What the server answers to the login call.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/date_time.hpp"

namespace tb {

/// The numbers that the boot screen's error message shows.
enum class LoginCode {
  UpdateNeeded = 1010,
  Obrin = 1020,
  UtcTime = 1030,
  HeroTable = 1040,
  EnemyTable = 1050,
  ItemTable = 1060,
  AbilityTable = 1070,
  ChestLevelTable = 1080,
  MissionTable = 1090,
  PassTable = 1100,
  StartChallengeTable = 1110,
  StageTables = 1120,
  RouletteTable = 1130,
  NoRecord = 1140,
  RecordRejected = 1150,
};

/// A value that is missing or of the wrong form is empty here.
struct LoginReply {
  /// None when the text is no JSON object.
  static std::optional<LoginReply> Parse(std::string_view text);

  std::optional<bool> updateNeeded;
  std::optional<bool> obrin;
  std::optional<DateTime> utcTime;
  /// The stored record's JSON text; empty for a new player.
  std::string playerData;
  /// Every key with its value as text, for the log.
  std::vector<std::pair<std::string, std::string>> entries;
};

}  // namespace tb
