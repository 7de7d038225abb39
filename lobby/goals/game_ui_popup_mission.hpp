// The daily and weekly missions: the popup, its rows and its badge chests.
#pragma once

#include "lobby/goals/goal_board.hpp"
#include "lobby/goals/goal_chest.hpp"
#include "lobby/goals/goal_row.hpp"

namespace tb {

class GameUIPopupMission : public GoalBoard {
 public:
  static void Describe(Schema<GameUIPopupMission>& schema);

  void DisplayUpdate() override;
  void TabDailyClick() { TabSelect(ToInt(MissionType::Daily)); }
  void TabWeeklyClick() { TabSelect(ToInt(MissionType::Weekly)); }
  void TabRedDotSet(MissionType tab, bool lit);

 private:
  void TimeUpdate() override;
  MissionType shownType() const { return static_cast<MissionType>(tabIndex); }
};

class GameUIPopupMissionItem : public GoalRow {
 public:
  static void Describe(Schema<GameUIPopupMissionItem>& schema);

  void Show(MissionType type, int position);
  void RewardGetClick() override;
  /// Swaps the mission for another through a rewarded offer.
  void RefreshClick();
  void RefreshTimeUpdate();
  TimeSpan RefreshTimePassed() const;

 private:
  const MissionValuesSafe& entry() const { return player().playerData.mission.at(missionType).at(index); }
  /// The daily mission to take offers is never swapped: its button takes one instead.
  bool IsOfferRow() const;
  bool RefreshIsUsedUp() const;
  bool RefreshIsPending() const;
  /// A claim or a swap puts another mission under the finger, and a double tap must not swap that one away.
  void Settle();

  Handle<Text> refreshCount, refreshTime;
  Handle<Node> watchAd;
  /// The button's grey face, shown while a tap would be refused.
  Handle<Node> refreshOff_;
  MissionType missionType = MissionType::Daily;
  TaskHandle settling_;
};

class GameUIPopupMissionChest : public GoalChest {
 public:
  static void Describe(Schema<GameUIPopupMissionChest>& schema);

  void Show(GameUIPopupMission& popup, MissionType type, int position);

 private:
  const std::vector<BadgeChest>& Strip() const override {
    return GameCommon::GAME_MISSION_CHEST.at(missionType);
  }
  int& ClaimedCount() const override { return player().playerData.missionReward.at(missionType); }
  void RedDotUpdate() const override { player().MissionRedDotUpdate(); }
  std::string ClaimEvent(int position) const override;

  MissionType missionType = MissionType::Daily;
};

}  // namespace tb
