// Daily and weekly missions: dealing them, counting toward them, and the badges they pay.
#include <fmt/core.h>

#include <algorithm>

#include "common/game_common.hpp"
#include "common/tables/lobby_tables.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "player/player_app.hpp"
#include "player/player_data_manager.hpp"
#include "player/rules/counter.hpp"
#include "player/rules/goal_list.hpp"

namespace tb {
namespace {

using Status = GameUIPopupMissionItemStatus;

/// A tutorial battle counts toward none of these.
constexpr std::array kBattleMissions{Mission::StageClear, Mission::StageComplete, Mission::MergeEquipment,
                                     Mission::MergeHero,  Mission::WaveClear,     Mission::MonsterKill};

}  // namespace

bool PlayerDataManager::MissionIsLocked() const { return StageGet() < GameCommon::GAME_MISSION_UNLOCK_STAGE; }

// Tops the list up to its full count and leaves the entries already there alone. Every push
// narrows the next draw, so no kind comes twice.
void PlayerDataManager::MissionAddNew(MissionType missionType) {
  auto& list = playerData.mission.at(missionType);
  while (std::ssize(list) < GameCommon::GAME_MISSION_COUNT.at(missionType)) {
    list.push_back(MissionRandomGet(missionType));
  }
}

MissionValuesSafe PlayerDataManager::MissionRandomGet(MissionType missionType) const {
  std::vector<Mission> candidates;
  for (Mission kind : EnumValues<Mission>()) {
    if (std::ranges::count(playerData.mission.at(missionType), kind, &MissionValues::Mission) == 0) {
      candidates.push_back(kind);
    }
  }
  // With no candidates left, at() throws. There must be enough kinds to fill a list, and one more
  // for MissionRefresh, which draws while the list is full.
  return {.Mission = candidates.at(Random::Rules().Range(0, static_cast<int>(candidates.size())))};
}

// Progress made while missions are locked is not kept for later.
void PlayerDataManager::MissionProgressAdd(Mission mission, int progress) {
  if (MissionIsLocked()) return;
  if (IsTutorial() && std::ranges::count(kBattleMissions, mission) > 0) return;

  for (auto& [type, list] : playerData.mission) {
    for (MissionValues& entry : list) {
      // One kind can stand in both the daily and the weekly list, and each entry advances toward
      // its own goal. Progress stops there: 8 of 10 plus 5 gives 10.
      if (entry.Mission == mission) CounterAdd(entry.Progress, progress, MissionGoalGet(type, mission));
    }
  }
  screens().MissionDisplayUpdate();
  MissionRedDotUpdate();
}

int PlayerDataManager::MissionGoalGet(MissionType missionType, Mission mission) const {
  return gameManager->lobbyTables().MissionMaxProgressGet(MissionData::Id(missionType, mission));
}

// The status is worked out afresh from the entry and never stored. MissionSort needs this form
// because an index means nothing while rows are moving.
Status PlayerDataManager::GameUIPopupMissionItemStatusGet(MissionType missionType,
                                                          const MissionValuesSafe& entry) const {
  return RowStatus<Status>(entry.GotReward, entry.Progress, MissionGoalGet(missionType, entry.Mission));
}

Status PlayerDataManager::GameUIPopupMissionItemStatusGet(MissionType missionType, int index) const {
  return GameUIPopupMissionItemStatusGet(missionType, playerData.mission.at(missionType).at(index));
}

void PlayerDataManager::MissionRewardGive(MissionType missionType, int index) {
  auto& list = playerData.mission.at(missionType);
  // The index is tested first, since the status lookup throws for one outside the list.
  if (!HasIndex(list, index) || GameUIPopupMissionItemStatusGet(missionType, index) != Status::CanGet) return;

  Log::Info("MissionRewardGive missionType {} index {}", NameOf(missionType), index);
  // Marked before anything is paid, so another call for this entry finds it Got and returns.
  list[index].GotReward = 1;
  const std::string id = MissionData::Id(missionType, list[index].Mission);
  const int badges = gameManager->lobbyTables().MissionRewardAmountGet(id);
  // The same badges count twice, once for this list's chests and once for the pass.
  CounterAdd(playerData.missionBadge.at(missionType), badges);
  CounterAdd(playerData.passBadge.at(PassType::Normal), badges);
  gameManager->LogEvent("Mission_RewardGet_" + id);

  screens().MissionDisplayUpdate();
  MissionRedDotUpdate();
  screens().PassButtonUpdate();
}

// missionReward is the number of chests claimed from the start of the row. With 2 claimed, indexes
// 0 and 1 are Got and index 2 is the next to open.
ChestStatus PlayerDataManager::MissionChestStatusGet(MissionType missionType, int index) const {
  return BadgeChestStatus(GameCommon::GAME_MISSION_CHEST.at(missionType), index,
                          playerData.missionBadge.at(missionType), playerData.missionReward.at(missionType));
}

// Only the index is checked here; whether a refresh is allowed is for the caller to decide.
void PlayerDataManager::MissionRefresh(MissionType missionType, int index) {
  auto& list = playerData.mission.at(missionType);
  if (!HasIndex(list, index)) return;

  MissionValues& entry = list[index];
  // The old mission is still in the list during the draw, so the same kind cannot come straight
  // back.
  entry.Mission = MissionRandomGet(missionType).Mission;
  entry.Progress = 0;
  CounterAdd(entry.Refresh, 1);
  entry.RefreshTime = TimeStamp();
  screens().MissionDisplayUpdate();
}

void PlayerDataManager::MissionReset(MissionType missionType) {
  // Badges and claimed chests go back to 0 together. Resetting the badges alone would leave the
  // old chests marked as Got and out of reach for the new period.
  playerData.missionBadge.at(missionType) = 0;
  playerData.missionReward.at(missionType) = 0;

  // Only claimed missions are replaced. The others keep their progress, and can be refreshed at once.
  auto& list = playerData.mission.at(missionType);
  // A finished mission that was not claimed stays and can still be claimed. The claimed ones must
  // leave before MissionAddNew, which fills only free places and may then deal the same kinds
  // again.
  std::erase_if(list, [](const MissionValues& entry) { return entry.GotReward == 1; });
  for (MissionValues& entry : list) {
    entry.Refresh = 0;
    entry.RefreshTime = TimerGet() - std::chrono::days(1);
  }
  MissionAddNew(missionType);
}

// Reorders the record's own list, so an index taken before the sort may point to another mission
// afterwards.
void PlayerDataManager::MissionSort(MissionType missionType) {
  SortRows(
      playerData.mission.at(missionType),
      [&](const MissionValues& entry) { return GameUIPopupMissionItemStatusGet(missionType, entry); },
      [&](const MissionValues& entry) { return MissionProgressPercent(missionType, entry); });
}

float PlayerDataManager::MissionProgressPercent(MissionType missionType,
                                                const MissionValuesSafe& entry) const {
  return GoalPercent(entry.Progress, MissionGoalGet(missionType, entry.Mission));
}

void PlayerDataManager::MissionRedDotUpdate() {
  // While missions are locked the red dots are left as they are.
  if (MissionIsLocked()) return;

  bool anyLit = false;
  for (MissionType type : EnumValues<MissionType>()) {
    const auto canGet = [&](const MissionValues& entry) {
      return GameUIPopupMissionItemStatusGet(type, entry) == Status::CanGet;
    };
    // A tab lights for a mission ready to claim or for the next unclaimed chest. The loop does not
    // stop at the first lit tab, because each tab's dot has to be set, on or off.
    const bool lit = std::ranges::any_of(playerData.mission.at(type), canGet) ||
                     BadgeChestWaits(GameCommon::GAME_MISSION_CHEST.at(type),
                                     playerData.missionBadge.at(type), playerData.missionReward.at(type));
    screens().MissionTabRedDotSet(type, lit);
    anyLit |= lit;
  }
  screens().MissionRedDotSet(anyLit);
}

}  // namespace tb
