/*
 * Draws the missions of the chosen tab, with their badge chests, and handles the claim and the
 * swap of a mission. A full redraw sorts the player's list and then lets each row show the entry
 * at its own position. Rows keep only the type and index and read the record afresh each time, so
 * they must be redrawn whenever the order changes. Between redraws, TimeUpdate rewrites just the
 * countdowns.
 */
#include "lobby/goals/game_ui_popup_mission.hpp"

#include <fmt/core.h>

#include "common/widgets/extensions.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr std::chrono::seconds kRefreshWait{GameCommon::GAME_MISSION_REFRESH_TIME};
constexpr float kDoubleTapSeconds = 0.5f;

Task DoubleTapWait() { co_await YieldCache::WaitForSecondsRealTime(kDoubleTapSeconds); }

}  // namespace

// ---- The popup

void GameUIPopupMission::Describe(Schema<GameUIPopupMission>& schema) {
  schema.Base<GoalBoard>()
      .Handler("TabDailyClick", &GameUIPopupMission::TabDailyClick)
      .Handler("TabWeeklyClick", &GameUIPopupMission::TabWeeklyClick);
}

void GameUIPopupMission::DisplayUpdate() {
  if (!IsActive()) return;
  const MissionType type = shownType();
  TabsDraw();
  // The total is what all missions of the type pay together: 6 missions at 20 badges would make
  // 120.
  BadgesDraw(player().playerData.missionBadge.at(type),
             GameCommon::GAME_MISSION_COUNT.at(type) * GameCommon::GAME_MISSION_BADGE.at(type));
  for (int i = 0; i < chestGroup->childCount(); ++i) {
    chestGroup->child(i).Get<GameUIPopupMissionChest>().Show(*this, type, i);
  }
  // The sort must come before the rows are drawn, because row i reads entry i.
  player().MissionSort(type);
  for (int i = 0; i < itemGroup->childCount(); ++i) {
    itemGroup->child(i).Get<GameUIPopupMissionItem>().Show(type, i);
  }
}

void GameUIPopupMission::TabRedDotSet(MissionType tab, bool lit) {
  TransformExtensions::RedDotActive(Tab(ToInt(tab)), lit);
}

void GameUIPopupMission::TimeUpdate() {
  const DateTime now = player().TimerGet();
  time->SetText(shownType() == MissionType::Daily ? time_left::Hours(player().MissionNextDayGet(now) - now)
                                                  : time_left::Days(player().MissionNextWeekGet(now) - now));
  // Hidden rows are left out: their type and index are not kept up to date and may point at no
  // entry.
  for (Node& row : itemGroup->children()) {
    if (row.activeSelf()) row.Get<GameUIPopupMissionItem>().RefreshTimeUpdate();
  }
}

// ---- A row

void GameUIPopupMissionItem::Describe(Schema<GameUIPopupMissionItem>& schema) {
  using Self = GameUIPopupMissionItem;
  schema.Base<GoalRow>()
      .Field("refreshCount", &Self::refreshCount)
      .Field("refreshTime", &Self::refreshTime)
      .Field("refreshOff", &Self::refreshOff_)
      .Field("watchAd", &Self::watchAd)
      .Handler("RefreshClick", &Self::RefreshClick);
}

void GameUIPopupMissionItem::Show(MissionType type, int position) {
  // A row beyond the type's count is hidden and returns before its type and index are set, so it
  // never looks up an entry that is not there.
  node().SetActive(position < GameCommon::GAME_MISSION_COUNT.at(type));
  if (!node().activeSelf()) return;
  missionType = type;
  index = position;

  const MissionValuesSafe& mission = entry();
  StatusDraw(player().GameUIPopupMissionItemStatusGet(type, mission));
  GoalDraw(GameCommon::GetString(fmt::format("mission.{}", NameOf(mission.Mission))), mission.Progress,
           player().MissionGoalGet(type, mission.Mission), GameCommon::GAME_MISSION_BADGE.at(type));
  // The offer row shows its own mark in the place of the count of swaps.
  watchAd->SetActive(IsOfferRow());
  refreshCount->node().SetActive(!IsOfferRow());
  refreshCount->SetText(fmt::format("{} / {}", mission.Refresh, GameCommon::GAME_MISSION_REFRESH_COUNT));
  RefreshTimeUpdate();
}

void GameUIPopupMissionItem::RewardGetClick() {
  // The record is asked again at the tap, so tapping a mission that is unfinished or already
  // claimed does nothing.
  if (player().GameUIPopupMissionItemStatusGet(missionType, index) != GameUIPopupMissionItemStatus::CanGet) {
    return;
  }
  PlaySound(SoundEffect::RewardGet);
  Settle();
  player().MissionRewardGive(missionType, index);
  player().SaveServerWait({.saveType = SaveType::MissionReward});
}

void GameUIPopupMissionItem::RefreshClick() {
  // Taps within half a second of a claim or swap are dropped without a message. Of the two
  // messages, the used-up count goes first, since waiting would not help there.
  if (settling_.isRunning()) return;
  if (RefreshIsUsedUp()) return popups().MessageShow(GameCommon::GetString("mission.refreshCountMax"));
  if (RefreshIsPending()) return popups().MessageShow(GameCommon::GetString("mission.refreshPending"));
  Settle();
  // No mission is swapped here. The type and index go along with the request to tell which one it
  // is for.
  gameManager->ShowAdRewarded(
      {.adType = LobbyApp::AdType::MissionRefresh, .missionType = missionType, .missionIndex = index});
}

void GameUIPopupMissionItem::Settle() { settling_ = StartTask(DoubleTapWait()); }

void GameUIPopupMissionItem::RefreshTimeUpdate() {
  // The wait is written only where it leads to another swap; a used-up row is grey without a time.
  // With a wait of 600 seconds and 125 passed, the text is "7 : 55".
  const bool counting = !IsOfferRow() && !RefreshIsUsedUp() && RefreshIsPending();
  refreshTime->SetText(counting ? time_left::Minutes(kRefreshWait - RefreshTimePassed()) : "");
  refreshOff_->SetActive(RefreshIsUsedUp() || RefreshIsPending());
}

TimeSpan GameUIPopupMissionItem::RefreshTimePassed() const {
  return player().TimerGet() - entry().RefreshTime;
}

bool GameUIPopupMissionItem::IsOfferRow() const {
  return missionType == MissionType::Daily && entry().Mission == Mission::WatchAd;
}

bool GameUIPopupMissionItem::RefreshIsUsedUp() const {
  return entry().Refresh >= GameCommon::GAME_MISSION_REFRESH_COUNT;
}

// A refresh time later than the game clock gives a negative time passed, which also counts as
// pending.
bool GameUIPopupMissionItem::RefreshIsPending() const { return RefreshTimePassed() < kRefreshWait; }

// ---- A chest

void GameUIPopupMissionChest::Describe(Schema<GameUIPopupMissionChest>& schema) { schema.Base<GoalChest>(); }

void GameUIPopupMissionChest::Show(GameUIPopupMission& popup, MissionType type, int position) {
  // The type is set before Draw, because Strip and ClaimedCount look up their data by it.
  missionType = type;
  Draw(popup, position, player().MissionChestStatusGet(type, position));
  // White is set explicitly, since the same chest node serves both tabs and may still be grey from
  // the other one.
  chestIcon->color = chestStatus == ChestStatus::Got ? kClaimedGray : kWhite;
}

std::string GameUIPopupMissionChest::ClaimEvent(int position) const {
  return fmt::format("Mission_ChestRewardGet_{}_{}", NameOf(missionType), position);
}

}  // namespace tb
