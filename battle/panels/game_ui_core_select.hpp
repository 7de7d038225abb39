// The merchant: three equipment offers for emeralds, and a re-roll. As the forge, it gives one of them away.
// The battle stands still while it is open.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.hpp"

namespace tb {

class Button;
class CanvasGroup;
class GameUICore;
class GameUICoreSelectItem;
struct GameItem;

class GameUICoreSelect : public Component {
 public:
  static constexpr int kCards = 3;
  using Offers = std::vector<const GameItem*>;

  static void Describe(Schema<GameUICoreSelect>& schema);

  void Init(GameUICore& core);
  /// A first draw, and no free re-rolls.
  void InitGame();
  /// Draws new offers for the current wave. They stand until the next draw, bought or not.
  void RefreshItem();
  /// A battle is never resumed, so neither `shouldRun` nor the cards of a saved one count for anything.
  void Show(int wave, bool forge, bool shouldRun, const Offers& savedCards = {});
  void Hide();
  bool IsShow() const { return node().activeSelf(); }
  void ItemHide();
  void Update() override;

  /// Redraws the purse, which holds emeralds.
  void RubyUpdate();
  void BuyButtonListUpdate();
  /// While the eye is held, the board shows through the panel.
  void ViewPressStart();
  void ViewPressEnd();

  int GetRefreshPrice() const;
  /// On top of those that are left.
  void SetRefreshFree(int count) { refreshFree += count; }
  void RefreshButtonUpdate();
  void RefreshClick();

  std::array<Handle<GameUICoreSelectItem>, kCards> itemList;
  Offers itemDataList;
  std::array<bool, kCards> itemBought{};
  bool thirdItemAd = false;
  bool isForge = true;
  int refreshFree = 0;
  bool refreshRunning = false;

 private:
  void CardsSet(const Offers& offers, bool forge, std::array<bool, kCards> bought, bool rewarded);
  Offers TutorialOffers(int wave) const;
  Task ShowRun(int wave);
  Task RevealCards();
  Task RefreshRun();

  Handle<GameUICore> gameCore;
  Handle<Node> row0, close, titleEquipment, titleMerchant, ruby;
  Handle<Node> refreshFreeText, refreshFreeCount, refreshPrice, refreshIcon;
  Handle<Button> refreshButton;
  Handle<CanvasGroup> canvasGroup;
  int shownEmerald_ = 0;
};

}  // namespace tb
