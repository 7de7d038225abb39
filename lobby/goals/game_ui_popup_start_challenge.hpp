// The start challenge: the popup with a tab for each of its five days, its task rows and its badge chests.
#pragma once

#include "lobby/goals/goal_board.hpp"
#include "lobby/goals/goal_chest.hpp"
#include "lobby/goals/goal_row.hpp"

namespace tb {

class GameUIPopupStartChallenge : public GoalBoard {
 public:
  static void Describe(Schema<GameUIPopupStartChallenge>& schema);

  void Show() override;
  /// All but the badge count, which waits for the stars of a claim to arrive.
  void DisplayUpdate() override;
  void BadgeCountDisplayUpdate();
  /// Counts one arriving star.
  void BadgeCountFake();
  /// The handlers `TabDay1Click` to `TabDay5Click`. A day that has not begun ignores the tap.
  template <int day>
  void TabDayClick() {
    if (player().StartChallengeDayPassed(day - 1)) TabSelect(day - 1);
  }
  void TabRedDotSet(StartChallengeType tab, bool lit);

  /// Where the stars fly to.
  Handle<Node> badge;

 private:
  void TimeUpdate() override;
  bool TimeIsUp() const override { return player().StartChallengeIsEnded(); }
  void LocksDraw();
  void BadgeCountShow(int badges);

  int badgesShown_ = 0;
};

class GameUIPopupStartChallengeItem : public GoalRow {
 public:
  static void Describe(Schema<GameUIPopupStartChallengeItem>& schema);

  void Show(GameUIPopupStartChallenge& popup, StartChallengeType day, int position);
  void RewardGetClick() override;

 private:
  void StarsFly();
  void GemsFly(int gems);

  Handle<GameUIPopupStartChallenge> popup_;
  Handle<Node> badge, gem;
  Handle<Text> gemAmountText;
  StartChallengeType startChallengeType = StartChallengeType::Day1;
  int gemAmount = 0;
};

class GameUIPopupStartChallengeChest : public GoalChest {
 public:
  static void Describe(Schema<GameUIPopupStartChallengeChest>& schema);

  void Show(GameUIPopupStartChallenge& popup, int position);

 private:
  const std::vector<BadgeChest>& Strip() const override { return GameCommon::GAME_START_CHALLENGE_CHEST; }
  int& ClaimedCount() const override { return player().playerData.startChallengeReward; }
  void RedDotUpdate() const override { player().StartChallengeRedDotUpdate(); }
  std::string ClaimEvent(int position) const override;
};

}  // namespace tb
