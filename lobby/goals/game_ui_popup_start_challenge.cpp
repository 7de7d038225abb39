/*
 * Draws the challenge's days, tasks and chests, and plays the flight of stars and gems after a
 * claim. DisplayUpdate sorts the chosen day's tasks and has each row show the one at its position.
 * A claim changes the record and asks for the save first; only then do the icons fly, while the
 * shown badges and gems catch up with the record step by step. The end of each flight sets the
 * true number, so the display comes out right however many icons were used.
 */
#include "lobby/goals/game_ui_popup_start_challenge.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "common/tables/lobby_tables.hpp"
#include "common/widgets/extensions.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr int kBurstIconsMax = 10;
constexpr float kClaimedChestAlpha = 0.3f;

/// The words for a task's condition: a level, a star level or a kind of monster.
std::string ConditionText(const StartChallengeData& task) {
  // A star level and a monster are looked up as translated names, while a hero level is written as
  // a plain number. Other kinds of task have no condition and give an empty text.
  switch (task.GetStartChallenge()) {
    case StartChallenge::HeroLevelAbove3:
      return std::to_string(task.condition);
    case StartChallenge::HeroStar:
      return GameCommon::GetString(fmt::format("hero.star{}", task.condition));
    case StartChallenge::MonsterKill:
      return GameCommon::GetString(fmt::format("enemy.id{}.name", task.condition));
    default:
      return {};
  }
}

}  // namespace

// ---- The popup

void GameUIPopupStartChallenge::Describe(Schema<GameUIPopupStartChallenge>& schema) {
  using Self = GameUIPopupStartChallenge;
  schema.Base<GoalBoard>()
      .Field("badge", &Self::badge)
      .Handler("TabDay1Click", &Self::TabDayClick<1>)
      .Handler("TabDay2Click", &Self::TabDayClick<2>)
      .Handler("TabDay3Click", &Self::TabDayClick<3>)
      .Handler("TabDay4Click", &Self::TabDayClick<4>)
      .Handler("TabDay5Click", &Self::TabDayClick<5>);
}

void GameUIPopupStartChallenge::Show() {
  // DisplayUpdate does not touch the badge count, so that a redraw during a flight cannot jump
  // ahead of the stars. Opening the popup therefore has to set the count itself.
  GoalBoard::Show();
  BadgeCountDisplayUpdate();
  popups().HandUpdate();
}

void GameUIPopupStartChallenge::DisplayUpdate() {
  if (!IsActive()) return;
  const int lastChest = chestGroup->childCount() - 1;
  for (int i = 0; i <= lastChest; ++i) {
    // The chests are filled in reverse: of five children, the last gets chest 0 and the first gets
    // chest 4.
    chestGroup->child(lastChest - i).Get<GameUIPopupStartChallengeChest>().Show(*this, i);
  }
  TabsDraw();
  const auto day = static_cast<StartChallengeType>(tabIndex);
  // Sorting comes before the rows are drawn, because each row reads the task at its own position.
  player().StartChallengeSort(day);
  for (int i = 0; i < itemGroup->childCount(); ++i) {
    itemGroup->child(i).Get<GameUIPopupStartChallengeItem>().Show(*this, day, i);
  }
  LocksDraw();
}

void GameUIPopupStartChallenge::LocksDraw() {
  for (int day = 0; day < std::ssize(tabOn); ++day) {
    Tab(day).At("lock").SetActive(!player().StartChallengeDayPassed(day));
  }
  player().StartChallengeRedDotUpdate();
}

void GameUIPopupStartChallenge::BadgeCountShow(int badges) {
  // The shown count is kept apart from the record's, as the base from which BadgeCountFake goes
  // on.
  badgesShown_ = badges;
  // The bar's full length is the requirement of the table's last chest, so the table must have an
  // entry and end with the highest one.
  BadgesDraw(badges, GameCommon::GAME_START_CHALLENGE_CHEST.back().badgeRequire);
}

void GameUIPopupStartChallenge::BadgeCountDisplayUpdate() {
  BadgeCountShow(player().playerData.startChallengeBadge);
}

// Adds one badge for a landed star without passing the record: from 40 shown and 42 owned it goes
// to 41, then 42, and stays there.
void GameUIPopupStartChallenge::BadgeCountFake() {
  // The end of an earlier burst may already have shown the true count.
  BadgeCountShow(std::min(badgesShown_ + 1, player().playerData.startChallengeBadge));
  Log::Info("BadgeCountFake {}", chestSlider->value());
}

void GameUIPopupStartChallenge::TabRedDotSet(StartChallengeType tab, bool lit) {
  TransformExtensions::RedDotActive(Tab(ToInt(tab)), lit);
}

void GameUIPopupStartChallenge::TimeUpdate() {
  // The countdown runs to the end of the challenge's last day, not to that of the day whose tab is
  // open.
  const DateTime end = player().StartChallengeNextDayGet(PlayerDataManager::kStartChallengeDays);
  time->SetText(TimeIsUp() ? GameCommon::GetString("event.time.ended")
                           : time_left::RoughDays(end - player().TimerGet()));
  // A day begins at the hour at which the challenge did, when no reset redraws the popup.
  LocksDraw();
}

// ---- A row

void GameUIPopupStartChallengeItem::Describe(Schema<GameUIPopupStartChallengeItem>& schema) {
  using Self = GameUIPopupStartChallengeItem;
  schema.Base<GoalRow>()
      .Field("badge", &Self::badge)
      .Field("gem", &Self::gem)
      .Field("gemAmountText", &Self::gemAmountText);
}

void GameUIPopupStartChallengeItem::Show(GameUIPopupStartChallenge& popup, StartChallengeType day,
                                         int position) {
  // A record that was begun with another table may hold fewer tasks than this one, or others.
  const LobbyTables& tables = gameManager->lobbyTables();
  const auto& entries = player().playerData.startChallenge.at(day);
  // Both limits are checked before the entry is read, so a position past the end of the record's
  // list is never looked up.
  const bool listed = position < tables.StartChallengeTypeCountGet(day) && position < std::ssize(entries);
  const StartChallengeData* task =
      listed ? tables.startChallengeDatas.Find(StartChallengeData::Id(day, entries[position].StartChallenge))
             : nullptr;
  // A task that the table does not know hides the row as well. The row then returns early and
  // keeps its old day and index.
  node().SetActive(task != nullptr);
  if (!task) return;
  popup_ = popup;
  startChallengeType = day;
  index = position;

  StatusDraw(player().GameUIPopupStartChallengeItemStatusGet(day, index));
  const std::string key = fmt::format("popup.startChallenge.{}", NameOf(task->GetStartChallenge()));
  // The translated text takes two values in this order: the goal, then the condition, which may be
  // empty.
  GoalDraw(GameCommon::GetString(key, {std::to_string(task->goal), ConditionText(*task)}),
           player().StartChallengeProgressGet(day, index), task->goal, task->amount1);
  // The first amount is drawn as the task's badges. The second, the gems, is also kept for the
  // flight after the claim.
  gemAmount = task->amount2;
  gemAmountText->SetText(std::to_string(gemAmount));
}

void GameUIPopupStartChallengeItem::RewardGetClick() {
  // The status is read from the record again, so a second tap on a claimed task gives nothing.
  if (player().GameUIPopupStartChallengeItemStatusGet(startChallengeType, index) !=
      GameUIPopupStartChallengeItemStatus::CanGet) {
    return;
  }
  // The claim sorts the list, after which this row shows another task.
  const int gems = gemAmount;
  player().StartChallengeRewardGive(startChallengeType, index);
  player().SaveServerWait({.saveType = SaveType::MissionReward});
  StarsFly();
  GemsFly(gems);
}

void GameUIPopupStartChallengeItem::StarsFly() {
  // The number of stars is fixed and does not follow the badges earned. If a task gives 20, the
  // ten stars count up 10 and the closing action shows the rest. The callbacks hold the popup and
  // not this row, which may show another task by the time they run.
  popups().GoodsGetEffect({.name = "startChallengeStar",
                           .count = kBurstIconsMax,
                           .startPosition = badge->position(),
                           .endPosition = popup_->badge->position(),
                           .action = [popup = popup_] { popup->BadgeCountDisplayUpdate(); },
                           .actionMiddle = [popup = popup_] { popup->BadgeCountFake(); }});
}

void GameUIPopupStartChallengeItem::GemsFly(int gems) {
  const Handle<GameUITop> top = gameManager->gameUITop;
  // The redraw adds what the icons did not count: for 50 gems, ten landings show 10 and this
  // brings the other 40. It also puts the bar back behind the popups.
  const auto allLanded = [top] {
    top->DisplayBack();
    top->DisplayUpdate();
  };
  // The bar comes to the front before the flight starts, so that the gems are not seen landing
  // behind the popup.
  top->DisplayFront();
  popups().GoodsGetEffect({.name = "gem",
                           .count = std::min(gems, kBurstIconsMax),
                           .startPosition = gem->position(),
                           .endPosition = top->gemIcon->position(),
                           .action = allLanded,
                           .actionMiddle = [top] { top->GemLand(); }});
}

// ---- A chest

void GameUIPopupStartChallengeChest::Describe(Schema<GameUIPopupStartChallengeChest>& schema) {
  schema.Base<GoalChest>();
}

void GameUIPopupStartChallengeChest::Show(GameUIPopupStartChallenge& popup, int position) {
  Draw(popup, position, player().StartChallengeChestStatusGet(position));
  // Full alpha is set for a chest not yet claimed, so that a redraw also undoes an earlier fade.
  chestIcon->node().Get<CanvasGroup>().alpha = chestStatus == ChestStatus::Got ? kClaimedChestAlpha : 1;
}

// The event names a chest like the day of the same number, as far as there are days.
std::string GameUIPopupStartChallengeChest::ClaimEvent(int position) const {
  // Checking the length first keeps a chest beyond the last day from reading past the names. With
  // five names, position 5 becomes "StartChallenge_ChestRewardGet_5_5".
  const auto& days = kEnumNames<StartChallengeType>;
  const std::string name =
      position < std::ssize(days) ? std::string(days[position]) : std::to_string(position);
  return fmt::format("StartChallenge_ChestRewardGet_{}_{}", name, position);
}

}  // namespace tb
