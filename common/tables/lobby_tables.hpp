// The five small tables behind the lobby: chest levels, missions, season pass, start challenge and roulette.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/game_enums.hpp"
#include "common/tables/table_loader.hpp"
#include "common/tables/table_records.hpp"

namespace tb {

struct ChestLevel {
  explicit ChestLevel(const TableRow& row);

  int level;
  int require;                                       ///< Experience needed to pass this level.
  std::array<std::array<int, 3>, 3> chestCardAdd{};  ///< Extra cards, by Chest and then GameQuality.
};

struct MissionData {
  explicit MissionData(const TableRow& row);
  /// "Daily_WatchAd".
  static std::string Id(MissionType type, Mission mission);

  std::string id;
  int goal;
  std::string reward1;
  int amount1;  ///< Badges.
};

struct PassData {
  explicit PassData(const TableRow& row);

  int id;  ///< The pass level minus 1.
  Rewards freeReward;
  int freeAmount;
  Rewards premiumReward;
  int premiumAmount;
};

struct StartChallengeData {
  explicit StartChallengeData(const TableRow& row);
  /// "Day1_PlayerLevel".
  static std::string Id(StartChallengeType day, StartChallenge challenge);

  StartChallengeType GetStartChallengeType() const { return day_; }
  StartChallenge GetStartChallenge() const { return challenge_; }

  std::string id;
  int goal;
  int condition;  ///< A star level or a hero level; -1 for none.
  std::string reward1;
  int amount1;  ///< Badges.
  std::string reward2;
  int amount2;  ///< Gems.

 private:
  StartChallengeType day_;
  StartChallenge challenge_;
};

struct RouletteData {
  explicit RouletteData(const TableRow& row);

  std::string id;  ///< The wheel's slot, "0" to "7".
  Rewards reward;
  int amount;
};

class LobbyTables {
 public:
  Task InitChestLevel(TableCallback callback);
  Task InitMissionData(TableCallback callback);
  Task InitPassData(TableCallback callback);
  Task InitStartChallengeData(TableCallback callback);
  Task InitRouletteData(TableCallback callback);

  // Goals and badges; 0 for an id that the table lacks.
  int MissionMaxProgressGet(std::string_view id) const;
  int MissionRewardAmountGet(std::string_view id) const;
  int StartChallengeMaxProgressGet(std::string_view id) const;
  int StartChallengeRewardAmountGet(std::string_view id) const;
  /// How many tasks that day has.
  int StartChallengeTypeCountGet(StartChallengeType startChallengeType) const;

  TableRecords<ChestLevel> chestLevels;  ///< Level n stands at index n - 1. The other four: Find(id).
  TableRecords<MissionData> missionDatas;
  TableRecords<PassData> passData;
  TableRecords<StartChallengeData> startChallengeDatas;
  TableRecords<RouletteData> rouletteData;
};

}  // namespace tb
