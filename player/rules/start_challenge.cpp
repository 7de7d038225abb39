// The start challenge: a new player's one-time event of five task lists, one more opening each day.
#include <algorithm>

#include "common/game_common.hpp"
#include "common/tables/lobby_tables.hpp"
#include "engine/core/log.hpp"
#include "player/player_app.hpp"
#include "player/player_data_manager.hpp"
#include "player/rules/counter.hpp"
#include "player/rules/goal_list.hpp"

namespace tb {
namespace {

using Status = GameUIPopupStartChallengeItemStatus;

/// A last day is left for claiming.
constexpr int kDisplayDays = PlayerDataManager::kStartChallengeDays + 1;

/// These count from the challenge's start, in one entry that the tasks of every day read.
constexpr std::array kAccumulating{StartChallenge::EnergyUse,       StartChallenge::GoldGet,
                                   StartChallenge::GemGet,          StartChallenge::ChestOpenBronze,
                                   StartChallenge::ChestOpenSilver, StartChallenge::ChestOpenGold};
// Progress on the accumulating tasks is written to this day's list alone, so it has to hold an
// entry for each of them.
constexpr StartChallengeType kAccumulatingDay = StartChallengeType::Day5;

/// A tutorial battle counts toward none of these.
constexpr std::array kBattleTasks{StartChallenge::StageClear1, StartChallenge::StageClear2,
                                  StartChallenge::HeroStar, StartChallenge::MonsterKill,
                                  StartChallenge::EquipmentMerge};

}  // namespace

void PlayerDataManager::StartChallengeInit() {
  // A filled first day means the lists were set up before. They are then left as they are, which
  // keeps the saved progress.
  if (!playerData.startChallenge.at(StartChallengeType::Day1).empty()) return;
  for (const StartChallengeData& row : gameManager->lobbyTables().startChallengeDatas) {
    auto& list = playerData.startChallenge.at(row.GetStartChallengeType());
    // A task appears once in a day's list: if the table repeats it, the first row's condition
    // stays.
    if (std::ranges::count(list, row.GetStartChallenge(), &StartChallengeValues::StartChallenge) == 0) {
      list.push_back({.StartChallenge = row.GetStartChallenge(), .Condition = row.condition});
    }
  }
}

void PlayerDataManager::StartChallengeStartTimeSet() {
  // The start is stamped once. StageIncrease calls this at every newly unlocked stage, and after
  // the first stamp the calls change nothing.
  if (!StartChallengeIsLocked() && playerData.startChallengeStartTime == kUnsetTimeB) {
    playerData.startChallengeStartTime = TimeStamp();
  }
}

bool PlayerDataManager::StartChallengeIsLocked() const { return MissionIsLocked(); }

// Days are counted as full 24 hours from the start, not from midnight: a start at 15:00 puts every
// change of day at 15:00.
DateTime PlayerDataManager::StartChallengeNextDayGet(int days) const {
  return playerData.startChallengeStartTime + std::chrono::days(days);
}

// The exact moment of the change already counts as passed.
bool PlayerDataManager::StartChallengeDayPassed(int day) const {
  return StartChallengeNextDayGet(day) <= TimerGet();
}

// From here on no more progress is counted, though rewards can still be claimed.
bool PlayerDataManager::StartChallengeIsEnded() const {
  return StartChallengeNextDayGet(kStartChallengeDays) < TimerGet();
}

// This comes one day after StartChallengeIsEnded, and that day is for claiming what was earned.
bool PlayerDataManager::StartChallengeDisplayEnded() const {
  return StartChallengeNextDayGet(kDisplayDays) < TimerGet();
}

void PlayerDataManager::StartChallengeDisplayUpdate() {
  if (StartChallengeDisplayEnded()) {
    screens().StartChallengeHide();
  } else {
    screens().StartChallengeDisplayUpdate();
  }
}

void PlayerDataManager::StartChallengeProgressAdd(StartChallenge startChallenge, int progress,
                                                  int condition) {
  if (StartChallengeIsLocked() || StartChallengeIsEnded()) return;
  if (IsTutorial() && std::ranges::count(kBattleTasks, startChallenge) > 0) return;

  for (auto& [day, list] : playerData.startChallenge) {
    // An accumulating task is counted in its one entry even before that day opens. Any other task
    // is counted in the list of each day that has opened, so one action can move several days
    // forward, and what was done before a day opened is lost to it.
    const bool counts = StartChallengeIsAccumulate(startChallenge) ? day == kAccumulatingDay
                                                                   : StartChallengeDayPassed(ToInt(day));
    if (!counts) continue;
    for (StartChallengeValues& entry : list) {
      // The condition must match exactly: an entry with condition 3 is not moved by a call with 4.
      if (entry.StartChallenge == startChallenge && entry.Condition == condition) {
        CounterAdd(entry.Progress, progress, StartChallengeGoalGet(day, startChallenge));
      }
    }
  }
  // The rows are redrawn before the red dots are worked out again.
  screens().StartChallengeDisplayUpdate();
  StartChallengeRedDotUpdate();
}

// Levels and stages are read from the player's present state, so what was reached before the
// challenge counts as well. For these tasks the entry's own Progress is not used.
int PlayerDataManager::StartChallengeProgressGet(const StartChallengeValuesSafe& entry) const {
  switch (entry.StartChallenge) {
    case StartChallenge::PlayerLevel:
      return LevelGet();
    case StartChallenge::StageClear1:
    case StartChallenge::StageClear2:
      // StageGet is the stage still to be won, so a player at stage 8 has cleared 7.
      return StageGet() - 1;
    case StartChallenge::HeroLevelHighest:
      return HeroMaxLevel();
    case StartChallenge::HeroLevelAbove3:
      return HeroLevelAbove(entry.Condition);
    default:
      // An accumulating row shows the shared count, whichever day it stands in. Its own Progress
      // is passed over.
      return StartChallengeIsAccumulate(entry.StartChallenge)
                 ? StartChallengeAccumulateProgressGet(entry.StartChallenge)
                 : entry.Progress;
  }
}

// The index must be valid for that day's list, as at() does not accept one outside it.
int PlayerDataManager::StartChallengeProgressGet(StartChallengeType day, int index) const {
  return StartChallengeProgressGet(playerData.startChallenge.at(day).at(index));
}

int PlayerDataManager::StartChallengeAccumulateProgressGet(StartChallenge startChallenge) const {
  const auto& list = playerData.startChallenge.at(kAccumulatingDay);
  const auto entry = std::ranges::find(list, startChallenge, &StartChallengeValues::StartChallenge);
  // Without an entry to hold the count, the task reads as not begun.
  return entry == list.end() ? 0 : entry->Progress;
}

bool PlayerDataManager::StartChallengeIsAccumulate(StartChallenge startChallenge) {
  return std::ranges::count(kAccumulating, startChallenge) > 0;
}

// Goals differ by day even for the same task. A shared count of 30 would meet a goal of 20 on one
// day and still fall short of 50 on another.
int PlayerDataManager::StartChallengeGoalGet(StartChallengeType day, StartChallenge startChallenge) const {
  return gameManager->lobbyTables().StartChallengeMaxProgressGet(StartChallengeData::Id(day, startChallenge));
}

Status PlayerDataManager::GameUIPopupStartChallengeItemStatusGet(
    StartChallengeType day, const StartChallengeValuesSafe& entry) const {
  return RowStatus<Status>(entry.GotReward, StartChallengeProgressGet(entry),
                           StartChallengeGoalGet(day, entry.StartChallenge));
}

Status PlayerDataManager::GameUIPopupStartChallengeItemStatusGet(StartChallengeType day, int index) const {
  return GameUIPopupStartChallengeItemStatusGet(day, playerData.startChallenge.at(day).at(index));
}

void PlayerDataManager::StartChallengeRewardGive(StartChallengeType day, int index) {
  auto& list = playerData.startChallenge.at(day);
  // The index is tested first, because the status lookup needs a row that exists. The status then
  // turns away unfinished tasks and rewards already taken, so a repeated call pays nothing.
  if (!HasIndex(list, index) || GameUIPopupStartChallengeItemStatusGet(day, index) != Status::CanGet) return;

  Log::Info("StartChallengeRewardGive startChallengeType {} index {}", NameOf(day), index);
  // Marked before anything is paid, so that updates set off by the gems already see this reward as
  // taken. After GoodsGive the index may point to another row.
  list[index].GotReward = 1;
  // Taken before the gems are granted: they count toward a task, and that re-sorts the list.
  const std::string id = StartChallengeData::Id(day, list[index].StartChallenge);
  if (const StartChallengeData* row = gameManager->lobbyTables().startChallengeDatas.Find(id)) {
    // Badges are what the event's chests are measured against, so they are added before the red
    // dots are updated below.
    CounterAdd(playerData.startChallengeBadge, row->amount1);
    GoodsGive({Rewards::Gem, row->amount2}, false);
  }
  gameManager->LogEvent("StartChallenge_RewardGet_" + id);

  screens().StartChallengeDisplayUpdate();
  StartChallengeRedDotUpdate();
}

ChestStatus PlayerDataManager::StartChallengeChestStatusGet(int index) const {
  return BadgeChestStatus(GameCommon::GAME_START_CHALLENGE_CHEST, index, playerData.startChallengeBadge,
                          playerData.startChallengeReward);
}

// Rows change places here, so an index taken before a sort must not be used after it.
void PlayerDataManager::StartChallengeSort(StartChallengeType day) {
  // Sorted apart from the record, since a row's shown progress is looked up in the last day's list.
  std::vector<StartChallengeValues> list = playerData.startChallenge.at(day);
  SortRows(
      list,
      [&](const StartChallengeValues& entry) { return GameUIPopupStartChallengeItemStatusGet(day, entry); },
      [&](const StartChallengeValues& entry) { return StartChallengeProgressPercent(day, entry); });
  // The rows are written over in place, which relies on the sorted copy having as many rows as the
  // list.
  std::ranges::copy(list, playerData.startChallenge.at(day).begin());
}

float PlayerDataManager::StartChallengeProgressPercent(StartChallengeType day,
                                                       const StartChallengeValuesSafe& entry) const {
  return GoalPercent(StartChallengeProgressGet(entry), StartChallengeGoalGet(day, entry.StartChallenge));
}

// The dots are worked out anew from the record each time, so this has to run after any change to
// progress, badges or rewards.
void PlayerDataManager::StartChallengeRedDotUpdate() {
  if (StartChallengeIsLocked()) return;

  // A waiting badge chest lights the main dot by itself, without lighting any tab.
  bool anyLit = BadgeChestWaits(GameCommon::GAME_START_CHALLENGE_CHEST, playerData.startChallengeBadge,
                                playerData.startChallengeReward);
  for (StartChallengeType day : EnumValues<StartChallengeType>()) {
    // A day not yet open is left out, even if the shared count already meets one of its goals.
    if (!StartChallengeDayPassed(ToInt(day))) continue;
    const bool lit = std::ranges::any_of(playerData.startChallenge.at(day), [&](const auto& entry) {
      return GameUIPopupStartChallengeItemStatusGet(day, entry) == Status::CanGet;
    });
    // Each open tab is set whether lit or not, so a dot goes out once its last reward is taken.
    // That is why the loop does not stop at the first lit day.
    screens().StartChallengeTabRedDotSet(day, lit);
    anyLit |= lit;
  }
  screens().StartChallengeRedDotSet(anyLit);
}

}  // namespace tb
