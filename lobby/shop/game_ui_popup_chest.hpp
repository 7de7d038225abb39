// A chest of the shop. It has two faces: the offer, with what the chest holds and costs, and the cards drawn.
#pragma once

#include <array>

#include "lobby/lobby_component.hpp"

namespace tb {

class Button;
class Text;

class GameUIPopupChest : public Popup {
 public:
  /// By Chest. Opening one gives as much chest experience, also when a key paid for it.
  static constexpr std::array chestGemPrice{30, 400, 1000};

  static void Describe(Schema<GameUIPopupChest>& schema);

  void ChestPopupOpen(Chest kind);
  void ChestPopupClose();

  // The offer.
  void Set(Chest kind);
  /// With the bonus of the player's chest level.
  int ChestCardCountGet(Chest kind, GameQuality quality) const;
  void ChestSummonClick();

  // The cards.
  void Summon();
  /// Draws and grants them, and lays them out unseen.
  void SummonSet();
  void SummonSetShow();
  Task SummonShowRun();
  bool IsResultShown() const { return Got->activeInHierarchy(); }

  /// A new chest level has been reached, and the popup manager has yet to tell the player.
  bool isLevelUp = false;

 private:
  void PriceShow();
  void FaceShow(const Node& face);
  int HeroCountGet(GameQuality quality) const;

  Handle<Node> chestPopup, chestPopupIcon, chestPopupCardCount;
  Handle<Text> chestPopupTitle;
  Handle<Button> chestPopupButton;
  Handle<Node> chestPopupButtonGem, chestPopupButtonKey, chestPopupLock;
  Handle<Text> chestPopupButtonGemText, checkPopupLockText;
  Handle<Node> Got, GotIcon, GotRewardItems0;
  Chest chest = Chest::Bronze;
};

}  // namespace tb
