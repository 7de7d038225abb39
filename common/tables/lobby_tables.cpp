/*
 * Builds the records of the five lobby tables and looks numbers up in them. Each record's
 * constructor parses its own row. Four tables are loaded through LoadKeyed and searched by id,
 * while the chest levels are rebuilt in file order and read by position. The Id methods make
 * mission and challenge keys from enum names, so the id columns must be spelled the same way.
 */
#include "common/tables/lobby_tables.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace tb {
namespace {

// The table is held by reference until the rows arrive, so the LobbyTables object must stay in
// place until the load is done.
template <class Record>
Task LoadKeyed(std::string file, TableRecords<Record>& table, TableCallback callback) {
  return LoadTable(
      std::move(file), [&table](const TableRows& rows) { table.RebuildKeyed(rows); }, std::move(callback));
}

// The last parameter is a pointer to a data member, so one lookup serves different int fields. An
// unknown id gives the same 0 as a row that holds 0, and callers cannot tell the two apart.
template <class Record>
int NumberOrZero(const TableRecords<Record>& table, std::string_view id, int Record::*number) {
  const Record* record = table.Find(id);
  return record ? record->*number : 0;
}

}  // namespace

ChestLevel::ChestLevel(const TableRow& row) : level(row["level"].Int()), require(row["require"].Int()) {
  for (Chest chest : EnumValues<Chest>()) {
    // The enum value is the index, so the Chest values must lie within 0 to 2.
    auto& byQuality = chestCardAdd[ToInt(chest)];
    // Each chest has a column of its own name with one number per quality: "4&2&1" gives 4 cards
    // to quality 0, 2 to quality 1 and 1 to quality 2.
    const auto cards = row[NameOf(chest)].Split("&", byQuality.size());
    for (size_t quality = 0; quality < byQuality.size(); ++quality) byQuality[quality] = cards[quality].Int();
  }
}

MissionData::MissionData(const TableRow& row)
    : id(row["id"].Text()),
      goal(row["goal"].Int()),
      reward1(row["reward_1"].Text()),
      amount1(row["amount_1"].Int()) {}

std::string MissionData::Id(MissionType type, Mission mission) {
  return fmt::format("{}_{}", NameOf(type), NameOf(mission));
}

PassData::PassData(const TableRow& row)
    : id(row["id"].Int()),
      freeReward(row["freeReward"].EnumOrNumber<Rewards>()),
      freeAmount(row["freeAmount"].Int()),
      premiumReward(row["premiumReward"].EnumOrNumber<Rewards>()),
      premiumAmount(row["premiumAmount"].Int()) {}

StartChallengeData::StartChallengeData(const TableRow& row)
    : id(row["id"].Text()),
      goal(row["goal"].Int()),
      condition(row["condition"].empty() ? -1 : row["condition"].Int()),
      reward1(row["reward_1"].Text()),
      amount1(row["amount_1"].Int()),
      reward2(row["reward_2"].Text()),
      amount2(row["amount_2"].Int()) {
  // The id is taken apart once here, so that counting by day need not parse text.
  // "Day1_PlayerLevel" gives the day "Day1" and the challenge "PlayerLevel", and both must be
  // names of enum values.
  const auto names = row["id"].Split("_", 2);
  day_ = names[0].Enum<StartChallengeType>();
  challenge_ = names[1].Enum<StartChallenge>();
}

// The reverse of the split in the constructor: the day comes first, and the separator must be the
// same.
std::string StartChallengeData::Id(StartChallengeType day, StartChallenge challenge) {
  return fmt::format("{}_{}", NameOf(day), NameOf(challenge));
}

RouletteData::RouletteData(const TableRow& row)
    : id(row["id"].Text()), reward(row["reward"].EnumOrNumber<Rewards>()), amount(row["amount"].Int()) {}

Task LobbyTables::InitChestLevel(TableCallback callback) {
  // Unlike the other tables, the chest levels go as soon as they are asked for.
  chestLevels.Clear();
  // The order of the rows sets the positions, so the file must run from level 1 upward without a
  // gap.
  return LoadTable(
      "data-chest-level.csv", [this](const TableRows& rows) { chestLevels.Rebuild(rows); },
      std::move(callback));
}

Task LobbyTables::InitMissionData(TableCallback callback) {
  return LoadKeyed("data-mission.csv", missionDatas, std::move(callback));
}

Task LobbyTables::InitPassData(TableCallback callback) {
  return LoadKeyed("data-pass.csv", passData, std::move(callback));
}

Task LobbyTables::InitStartChallengeData(TableCallback callback) {
  return LoadKeyed("data-start-challenge.csv", startChallengeDatas, std::move(callback));
}

Task LobbyTables::InitRouletteData(TableCallback callback) {
  return LoadKeyed("data-roulette.csv", rouletteData, std::move(callback));
}

int LobbyTables::MissionMaxProgressGet(std::string_view id) const {
  return NumberOrZero(missionDatas, id, &MissionData::goal);
}

int LobbyTables::MissionRewardAmountGet(std::string_view id) const {
  return NumberOrZero(missionDatas, id, &MissionData::amount1);
}

int LobbyTables::StartChallengeMaxProgressGet(std::string_view id) const {
  return NumberOrZero(startChallengeDatas, id, &StartChallengeData::goal);
}

// This covers the first reward only; the amount of the second is read from the record itself.
int LobbyTables::StartChallengeRewardAmountGet(std::string_view id) const {
  return NumberOrZero(startChallengeDatas, id, &StartChallengeData::amount1);
}

int LobbyTables::StartChallengeTypeCountGet(StartChallengeType startChallengeType) const {
  // Goes through the whole table at each call, and gives 0 for a day without rows.
  return static_cast<int>(std::ranges::count(startChallengeDatas, startChallengeType,
                                             &StartChallengeData::GetStartChallengeType));
}

}  // namespace tb
