// One of the merchant's offers: an item to buy, to get through a rewarded offer or, at the forge, to take.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class Button;
class GameUICore;
class GameUICoreSelect;
struct GameItem;

class GameUICoreSelectItem : public Component {
 public:
  /// The only place in the row that can hold a rewarded offer.
  static constexpr int kRewardedIndex = 2;

  static void Describe(Schema<GameUICoreSelectItem>& schema);

  /// `tutorialCard` marks the fixed cards of the tutorial's overlay.
  void Init(GameUICore& core, int place, bool tutorialCard);
  void SetItem(const GameItem& item, bool isForge, bool bought, bool isAd);
  void BuyButtonUpdate();
  void AdButtonUpdate();

  void BuyButtonClick();
  void AdButtonClick();
  void AdButtonGive();
  /// The forge's free pick.
  void Click();

  const GameItem* itemData = nullptr;
  Handle<Button> buyButton, adButton, selectButton;
  bool isBought = false;

 private:
  /// While the guide is on screen, the tutorial makes the purchase its own way.
  bool TutorialTakesTap();
  void HandOver();
  void BoughtSet(bool bought);

  Handle<GameUICore> gameCore;
  Handle<GameUICoreSelect> select;
  int index = 0;
  bool isTutorial = false;
};

}  // namespace tb
