/*
 * Handles one card of the shop: it shows an item and the button that suits the mode, and hands the
 * item over when tapped. SetItem fills the card, and the button updates follow from isBought and
 * the emeralds. A purchase goes through HandOver, which marks the card here and in the select
 * panel, creates the item in the world and saves; a forge pick goes through Click and closes the
 * panel.
 */
#include "battle/panels/game_ui_core_select_item.hpp"

#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace tb {

void GameUICoreSelectItem::Describe(Schema<GameUICoreSelectItem>& schema) {
  schema.Handler("BuyButtonClick", &GameUICoreSelectItem::BuyButtonClick)
      .Handler("AdButtonClick", &GameUICoreSelectItem::AdButtonClick)
      .Handler("Click", &GameUICoreSelectItem::Click);
}

void GameUICoreSelectItem::Init(GameUICore& core, int place, bool tutorialCard) {
  gameCore = core;
  // Taken once, so the core must know its merchant before the cards are set up.
  select = core.merchant;
  index = place;
  isTutorial = tutorialCard;
  buyButton = node().At<Button>("Buy");
  adButton = node().At<Button>("Ad");
  selectButton = node().At<Button>("Select");
}

void GameUICoreSelectItem::SetItem(const GameItem& item, bool isForge, bool bought, bool isAd) {
  // Only the address is kept, so the item must outlive its stay on the card.
  itemData = &item;
  // Comes before the two button updates below, which read isBought.
  BoughtSet(bought);
  ItemCardSet(node(), item);

  const bool rewarded = isAd && index == kRewardedIndex;
  // Exactly one of the three buttons is active: select in the forge, otherwise ad on the rewarded
  // card and buy on the rest.
  selectButton->node().SetActive(isForge);
  adButton->node().SetActive(!isForge && rewarded);
  buyButton->node().SetActive(!isForge && !rewarded);
  buyButton->node().At<Text>("amount").SetText(std::to_string(item.GetBuyPrice()));
  AdButtonUpdate();
  BuyButtonUpdate();
  node().SetActive(true);
}

void GameUICoreSelectItem::BoughtSet(bool bought) {
  isBought = bought;
  node().At("sold").SetActive(bought);
}

void GameUICoreSelectItem::BuyButtonUpdate() {
  const bool affordable = itemData && !isBought && gameCore->emerald >= itemData->GetBuyPrice();
  // A tutorial card is only ever seen on the overlay, where the script does the paying.
  buyButton->SetInteractable(isTutorial || affordable);
}

// The emeralds play no part here, as this card is not paid for with them.
void GameUICoreSelectItem::AdButtonUpdate() { adButton->SetInteractable(!isBought); }

void GameUICoreSelectItem::BuyButtonClick() {
  // EmeraldUse stands last because it spends; a tap for the guide or on a sold card never reaches
  // it.
  if (TutorialTakesTap() || isBought || !gameCore->EmeraldUse(itemData->GetBuyPrice())) return;
  HandOver();
  select->RubyUpdate();
  // The other cards may now be too dear: with 50 emeralds and two cards at 30, buying one leaves
  // 20 and disables the other.
  select->BuyButtonListUpdate();
}

void GameUICoreSelectItem::AdButtonClick() {
  // The callback holds a handle and not a bare pointer, so it can tell whether the card still
  // exists when it runs.
  gameCore->gameManager->MerchantOfferShow([card = Handle<GameUICoreSelectItem>(this)] {
    if (card) card->AdButtonGive();
  });
}

void GameUICoreSelectItem::AdButtonGive() {
  HandOver();
  AdButtonUpdate();
}

void GameUICoreSelectItem::Click() {
  if (TutorialTakesTap()) return;
  gameCore->SoundPlay(SoundEffect::CoreHeroMerge);
  // Nothing is paid or marked as sold; closing the panel right after is what limits the forge to
  // one item.
  gameCore->gameWorld->ItemCreate(*itemData);
  select->Hide();
  gameCore->SnapShotSave();
}

bool GameUICoreSelectItem::TutorialTakesTap() {
  if (!gameCore->tutorial->IsGuiding()) return false;
  // While guiding, the tap goes to the guide, and true tells the caller to do nothing more.
  gameCore->tutorial->ButtonClick();
  return true;
}

void GameUICoreSelectItem::HandOver() {
  gameCore->SoundPlay(SoundEffect::CoreHeroMerge);
  BoughtSet(true);
  // The panel's flag outlives the card's own, which the next SetItem overwrites; with it, a
  // reopened shop still shows the item as sold.
  select->itemBought[index] = true;
  gameCore->gameWorld->ItemCreate(*itemData);
  // Saved last, after the mark is set and the item created.
  gameCore->SnapShotSave();
}

}  // namespace tb
