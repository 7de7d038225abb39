// The shop: three chests of hero cards, the chest level that opening them raises, the day's free gems, and
// gold.
#pragma once

#include <functional>
#include <vector>

#include "lobby/lobby_component.hpp"

namespace tb {

class MultiImageButton;
class Slider;
class Text;

class GameUIShop : public LobbyComponent {
 public:
  struct ChestProgress {
    int level = 1;
    bool isMax = false;
    /// The experience gathered toward the next level.
    int remaining = 0;
  };
  /// Stands for the player's own chest level.
  static constexpr int kCurrentLevel = 0;

  static void Describe(Schema<GameUIShop>& schema);

  void Init(LobbyApp& app);
  void Show();
  bool IsShow() const { return node().activeSelf(); }

  // Chests.
  ChestProgress ChestLevelGet() const;
  static bool ChestLevelIsMax(int level) { return level >= kChestLevelMax; }
  /// The extra cards of that quality which a chest holds at that level.
  int ChestLevelAddGet(Chest chest, GameQuality quality, int level) const;
  void ChestLevelUpdate();
  void ChestButtonUpdate();
  void ChestBronzeClick() { ChestOpen(Chest::Bronze); }
  void ChestSliverClick() { ChestOpen(Chest::Silver); }
  void ChestGoldClick() { ChestOpen(Chest::Gold); }
  void ChestLevelClick();

  // Gems and gold.
  void FreeGemUpdate();
  void GoldUpdate();
  void GemFreeClick();
  void Gold01Buy();
  void Gold02Buy() { GoldConfirm(1); }
  void Gold03Buy() { GoldConfirm(2); }
  /// The free gold has no button of its own: it is the first slot.
  void GoldFreeClick() {}

 private:
  static constexpr int kChestLevelMax = 10;

  int ChestLevelRequire(int level) const;
  void ChestOpen(Chest chest);

  void DailyClaim(int claimsMade, LobbyApp::AdType adType, std::function<void()> give);
  void GemFreeGive();
  void GoldConfirm(int slot);
  void GoldBuy(int slot);
  void GoldGive(int slot);
  void RewardShow();

  // By Chest.
  std::vector<Handle<Node>> chestButton, chestKey, chestGem;
  std::vector<Handle<Text>> chestKeyText;

  Handle<Text> chestLevelText, chestLevelSliderText;
  Handle<Slider> chestLevelSlider;
  Handle<MultiImageButton> gem;
  std::vector<Handle<Node>> gold;
  Handle<Node> groupChest, groupGem, groupGold;
  /// The gems or the gold last handed over.
  RewardsParam rewardsParam;
};

}  // namespace tb
