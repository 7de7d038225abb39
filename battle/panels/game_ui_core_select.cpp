/*
 * Runs the item shop and the forge on one panel with three cards. RefreshItem draws the offers and
 * stores them with their bought flags, so closing and reopening shows the same cards until the
 * next draw. Show suspends the field, sets up the panel for its mode and starts ShowRun, which
 * stops the game speed and reveals the parts in turn; Hide gives the speed back. Update keeps the
 * purse, prices and buttons in step with the emeralds while the panel is open.
 */
#include "battle/panels/game_ui_core_select.hpp"

#include "battle/abilities/game_ability_manager.hpp"
#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_select_item.hpp"
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "common/game_common.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr int kRewardedOfferPercent = 30;
constexpr float kCardScale = 1.15f;
constexpr float kSeeThroughAlpha = 0.1f;
/// Up to this wave, a tutorial's merchant has the scripted item on his first card.
constexpr int kLastScriptedWave = 4;

}  // namespace

void GameUICoreSelect::Describe(Schema<GameUICoreSelect>& schema) {
  schema.Handler("Hide", &GameUICoreSelect::Hide)
      .Handler("RefreshClick", &GameUICoreSelect::RefreshClick)
      .Handler("ViewPressStart", &GameUICoreSelect::ViewPressStart)
      .Handler("ViewPressEnd", &GameUICoreSelect::ViewPressEnd);
}

void GameUICoreSelect::Init(GameUICore& core) {
  gameCore = core;
  canvasGroup = node().Get<CanvasGroup>();
  row0 = node().At("row0");
  close = node().At("close");
  titleEquipment = node().At("titleEquipment");
  titleMerchant = node().At("titleMerchant");
  ruby = node().At("infoBG");
  refreshButton = node().At<Button>("refresh");
  refreshFreeText = node().At("refresh/infoBG/freeText");
  refreshFreeCount = node().At("refresh/infoBG/freeCount");
  refreshPrice = node().At("refresh/infoBG/price");
  refreshIcon = node().At("refresh/infoBG/itemFrame");
  for (int i = 0; i < kCards; ++i) {
    itemList[i] = row0->child(i).Get<GameUICoreSelectItem>();
    // The cards learn their place here, which they later use to mark their own entry in
    // itemBought.
    itemList[i]->Init(core, i, false);
  }
  node().SetActive(false);
}

void GameUICoreSelect::InitGame() {
  // The draw depends on gameCore->wave, so the wave must be set before this call.
  RefreshItem();
  refreshFree = 0;
}

// ---- Offers

void GameUICoreSelect::RefreshItem() {
  // Cleared before CardsSet, or the new offers would appear as already sold.
  itemBought = {};
  // Decided once per draw and kept, so reopening the panel cannot change it. A roll of 29 turns
  // the rewarded card on and a roll of 30 does not.
  thirdItemAd = Random::Rules().Range(0, 100) < kRewardedOfferPercent;
  itemDataList = gameCore->gameManager->itemManager().GetThreeRandomItems(gameCore->wave);
  CardsSet(itemDataList, false, itemBought, thirdItemAd);
}

void GameUICoreSelect::CardsSet(const Offers& offers, bool forge, std::array<bool, kCards> bought,
                                bool rewarded) {
  for (int i = 0; i < kCards; ++i) {
    // The draw may return fewer offers than there are cards, and the spare cards are hidden.
    if (i < std::ssize(offers)) {
      itemList[i]->SetItem(*offers[i], forge, bought[i], rewarded);
    } else {
      itemList[i]->node().SetActive(false);
    }
  }
}

GameUICoreSelect::Offers GameUICoreSelect::TutorialOffers(int wave) const {
  const GameItemManager& items = gameCore->gameManager->itemManager();
  Offers offers = items.GetThreeRandomItems(wave);
  const GameItem* scripted = items.GetById(GameUICoreTutorial::kMerchantItemId);
  // Only the first offer is replaced. The result is shown but not stored, so itemDataList keeps
  // the regular draw.
  if (scripted && !offers.empty()) offers.front() = scripted;
  return offers;
}

// The purse and the price of a re-roll can change while the panel is open: an ability may be picked in front
// of it, and after that the battle runs on behind it.
void GameUICoreSelect::Update() {
  RefreshButtonUpdate();
  // The re-roll button is refreshed at every update, since its price can move while the emeralds
  // stand still. The purse and the buy buttons depend on the emeralds, so they wait for a change.
  if (shownEmerald_ == gameCore->emerald) return;
  RubyUpdate();
  BuyButtonListUpdate();
}

void GameUICoreSelect::RubyUpdate() {
  shownEmerald_ = gameCore->emerald;
  ruby->At<Text>("price").SetText(std::to_string(shownEmerald_));
}

void GameUICoreSelect::BuyButtonListUpdate() {
  for (const auto& card : itemList) card->BuyButtonUpdate();
}

// ---- Opening and closing

void GameUICoreSelect::Show(int wave, bool forge, bool /*shouldRun*/, const Offers& /*savedCards*/) {
  const PlayerDataManager& player = *gameCore->playerDataManager;
  GameUICoreTutorial& tutorial = *gameCore->tutorial;
  // These returns come before FieldSuspend, so a skipped shop leaves the battle untouched.
  if (player.IsTutorialHero() || (player.IsTutorialEquip() && wave == 1)) return;
  if (player.IsTutorialEquip() && wave == 2 && tutorial.IsGuiding()) {
    // The guide asked for this tap, and opens the shop when he has left.
    tutorial.ButtonClick();
    return;
  }

  FieldSuspend(*gameCore);
  // An earlier reveal or re-roll would otherwise go on moving the same cards.
  StopAllTasks();
  // A re-roll stopped halfway never reaches the line that clears this flag, and RefreshClick would
  // then ignore every tap.
  refreshRunning = false;
  isForge = forge;
  titleEquipment->SetActive(isForge);
  // The forge has no price, no re-roll and no close button; taking a card is what closes it.
  for (Node* merchantOnly : {titleMerchant.get(), close.get(), ruby.get(), &refreshButton->node()}) {
    merchantOnly->SetActive(!isForge);
  }
  RubyUpdate();
  RefreshButtonUpdate();

  if (tutorial.IsTutorial() && wave <= kLastScriptedWave) {
    // Scripted offers ignore the stored flags: nothing is marked as bought, and there is no
    // rewarded card.
    CardsSet(TutorialOffers(wave), isForge, {}, false);
  } else {
    for (int i = 0; i < kCards; ++i) Log::Info("itemBought[{}]={}", i, itemBought[i] ? "True" : "False");
    CardsSet(itemDataList, isForge, itemBought, thirdItemAd);
  }

  node().SetActive(true);
  gameCore->SnapShotSave();
  StartTask(ShowRun(wave));
}

// Reveals the panel in steps. The merchant takes 0.2 + 0.2 + 0.5 + 0.1 + 0.1 = 1.1 seconds, and
// the forge 1.0, as it skips the close button's step.
Task GameUICoreSelect::ShowRun(int wave) {
  gameCore->GameSpeedZero();
  // Every part is reset, also those the last opening popped in, so that each starts its reveal
  // from the same state.
  for (const auto& part : {titleEquipment, titleMerchant, close, ruby}) ScaleReset(*part);
  ItemHide();
  canvasGroup->alpha = 0;
  // The game speed is already zero here, so the fade is told to run in real time.
  tween::Fade(*canvasGroup, 1, 0.2f).RealTime();
  co_await Delay(0.2f);

  PopIn(isForge ? *titleEquipment : *titleMerchant);
  co_await Delay(0.2f);
  co_await RevealCards();

  if (!isForge) {
    PopIn(*close);
    co_await Delay(0.1f);
    PopIn(*ruby);
  }
  co_await Delay(0.1f);

  // The guide speaks only when the cards are in place, and on the same waves that get the scripted
  // offer.
  if (gameCore->tutorial->IsGuiding() && wave <= kLastScriptedWave) {
    gameCore->tutorial->ShowStep(TutorialStep::Merchant);
  }
}

Task GameUICoreSelect::RevealCards() {
  // Shared by opening and re-roll; both call ItemHide first. Three cards at 0.1 seconds and the
  // closing 0.2 make 0.5.
  for (const auto& card : itemList) {
    PopIn(card->node(), kCardScale);
    co_await Delay(0.1f);
  }
  co_await Delay(0.2f);
}

void GameUICoreSelect::ItemHide() {
  for (const auto& card : itemList) ScaleReset(card->node());
}

void GameUICoreSelect::Hide() {
  node().SetActive(false);
  // Undoes the GameSpeedZero of ShowRun.
  gameCore->GameSpeedBack();
  gameCore->ProjectileLoopSoundResume();
}

// Only the alpha changes, so the panel stays open and the game speed stays as it is.
void GameUICoreSelect::ViewPressStart() { canvasGroup->alpha = kSeeThroughAlpha; }

void GameUICoreSelect::ViewPressEnd() { canvasGroup->alpha = 1; }

// ---- Re-roll

int GameUICoreSelect::GetRefreshPrice() const {
  const GameAbilityManager& abilities = gameCore->gameManager->abilityManager();
  // The ability's value replaces the standard price and is not taken off it: a value of 5 makes a
  // re-roll cost 5.
  return abilities.IsAbilityGot(AbilityCode::RerollDiscount)
             ? abilities.AbilityValueGet(AbilityCode::RerollDiscount, 0)
             : GameCommon::GAME_BATTLE_MERCHANT_REFRESH_EMERALD;
}

void GameUICoreSelect::RefreshButtonUpdate() {
  const bool free = refreshFree > 0;
  // A free re-roll keeps the button usable even with an empty purse.
  refreshButton->SetInteractable(free || gameCore->emerald >= GetRefreshPrice());
  refreshFreeText->SetActive(free);
  refreshFreeCount->SetActive(free);
  refreshPrice->SetActive(!free);
  refreshIcon->SetActive(!free);
  refreshFreeCount->Get<Text>().SetText(std::to_string(refreshFree));
  refreshPrice->Get<Text>().SetText(fmt::format("-{}", GetRefreshPrice()));
}

void GameUICoreSelect::RefreshClick() {
  // Checked before paying, so a tap during the reveal costs nothing.
  if (refreshRunning) return;
  // Free re-rolls are used up first. EmeraldUse both tests and pays, and when it refuses nothing
  // is drawn.
  if (refreshFree > 0) {
    --refreshFree;
  } else if (!gameCore->EmeraldUse(GetRefreshPrice())) {
    return;
  }
  RefreshButtonUpdate();
  StartTask(RefreshRun());
}

Task GameUICoreSelect::RefreshRun() {
  refreshRunning = true;
  RubyUpdate();
  // The cards are reset before the new offers go in, and then revealed like the first ones.
  ItemHide();
  RefreshItem();
  co_await Delay(0.2f);
  co_await RevealCards();
  refreshRunning = false;
}

}  // namespace tb
