// The season pass: a list of its levels, each with a free and a premium reward. Both tracks are open to all.
#pragma once

#include "engine/assets/templates.hpp"
#include "lobby/goals/countdown_popup.hpp"
#include "lobby/recycled_cells.hpp"

namespace tb {

class GameUIPopupPassScroll;
class GameUIRewards;
class Slider;
class Text;

class GameUIPopupPass : public CountdownPopup {
 public:
  static void Describe(Schema<GameUIPopupPass>& schema);

  void Init(GameUIPopup& popupManager) override;
  void Show();
  /// `scroll`: to the player's level.
  void DisplayUpdate(bool scroll);
  /// Claims whatever both tracks hold up to the player's level.
  void GiveRewardAll();

 private:
  void TimeUpdate() override;

  Handle<GameUIPopupPassScroll> gameUIPopupPassScroll;
  Handle<RecyclingList> list_;
  Handle<Slider> badgeSlider;
  Handle<Text> levelText, time;
};

class GameUIPopupPassScroll : public RecycledCells {
 public:
  static void Describe(Schema<GameUIPopupPassScroll>& schema);

  void Init(GameUIPopupPass& popup, RecyclingList& list);
  void ProvideData(Node& cell, int index) override;

 private:
  Node& MakeCell() override;

  Handle<GameUIPopupPass> gameUIPopupPass;
  TemplateRef item;
  int totalCount = PlayerDataManager::PassLevelMax();
};

class GameUIPopupPassRow : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIPopupPassRow>& schema);

  void Init(GameUIPopupPass& popup) { gameUIPopupPass = popup; }
  void ScrollCellIndex(int rowId);
  void DisplayUpdate();
  void RewardGetClick() { gameUIPopupPass->GiveRewardAll(); }

 private:
  Handle<GameUIPopupPass> gameUIPopupPass;
  /// May be left out.
  Handle<Text> levelText;
  /// The row's piece of the line that runs down the levels.
  Handle<Slider> slider;
  /// The veil over a level not yet reached; the marker of the player's level.
  Handle<Node> gray, line;
  /// Each has three backgrounds: of the free track, of the premium track, and of a reward to claim.
  Handle<Node> freeFrameBack, premiumFrameBack;
  /// Each has two marks: claimed and locked.
  Handle<Node> freeFrameStatus, premiumFrameStatus;
  Handle<GameUIRewards> freeGoods, premiumGoods;
  Handle<Node> unlockButton;
  /// The level minus 1.
  int index = 0;
};

}  // namespace tb
