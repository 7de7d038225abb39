// The shop's gems and gold. Each day the gems and the smallest heap of gold are given twice: once for a tap,
// and once through a rewarded offer.
#include <fmt/core.h>

#include "common/widgets/extensions.hpp"
#include "common/widgets/multi_image_button.hpp"
#include "engine/ui/text.hpp"
#include "lobby/bars/game_ui_bottom.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "lobby/shop/game_ui_shop.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

// How many of the day's claims have been made.
constexpr int kNoClaim = 0, kOneClaim = 1, kBothClaims = 2;

/// Shows how a slot's next free claim is made, if one is left.
void DailyClaimShow(Node& slot, int claimsMade) {
  // With no claim made the slot has its text, with one the icon, and with both neither. The red
  // dot stays until both are made.
  slot.At<Text>("Text_Cost").SetText(claimsMade == kNoClaim ? GameCommon::GetString("shop.gem.free.0") : "");
  slot.At("Icon_Ad").SetActive(claimsMade == kOneClaim);
  TransformExtensions::RedDotActive(slot, claimsMade < kBothClaims);
}

}  // namespace

void GameUIShop::FreeGemUpdate() {
  const int claimsMade = player().playerData.shopGem;
  Node& slot = gem->node();
  DailyClaimShow(slot, claimsMade);
  // This has to follow DailyClaimShow, which has just emptied the same text.
  if (claimsMade >= kBothClaims) slot.At<Text>("Text_Cost").SetKey("shop.gem.free.2");
  gem->SetInteractable(claimsMade < kBothClaims);
  slot.At<Text>("Text_Gem").SetText(GameCommon::FormatPriceWithCommas(GameCommon::SHOP_FREE_GEM_AMOUNT));
}

void GameUIShop::GoldUpdate() {
  for (std::size_t i = 0; i < gold.size(); ++i) {
    Node& slot = *gold[i];
    // Only the first slot has daily claims. The others count as fully claimed, which brings them
    // straight to their gem price.
    const int claimsMade = i == 0 ? player().playerData.shopGold : kBothClaims;
    DailyClaimShow(slot, claimsMade);
    // This is the text for the free claim. The price has a text of the same name inside
    // Group_Cost, so the two paths must not be mixed up.
    slot.At("Text_Cost").SetActive(claimsMade == kNoClaim);
    slot.At("Group_Cost").SetActive(claimsMade >= kBothClaims);
    slot.At<Text>("Text_Gold").SetText(GameCommon::FormatPriceWithCommas(GameCommon::SHOP_GOLD_AMOUNT.at(i)));

    const int price = GameCommon::SHOP_GOLD_GEM.at(i);
    Text& cost = slot.At<Text>("Group_Cost/Text_Cost");
    cost.SetText(GameCommon::FormatPriceWithCommas(price));
    cost.color = player().GemGet() >= price ? kWhite : kRed;
  }
}

// Runs give at once for the first claim and in the editor; otherwise it is handed to the rewarded
// ad as its callback. The claim is counted inside give, so merely asking for the ad does not use
// it up.
void GameUIShop::DailyClaim(int claimsMade, LobbyApp::AdType adType, std::function<void()> give) {
  if (claimsMade == kNoClaim || IsEditor(gameManager->services().device->facts().platform)) return give();
  gameManager->ShowAdRewarded({.adType = adType, .callback = std::move(give)});
}

void GameUIShop::GemFreeClick() {
  const int claimsMade = player().playerData.shopGem;
  // The count is read again at the click, so a click after both claims does nothing.
  if (claimsMade < kBothClaims) DailyClaim(claimsMade, LobbyApp::AdType::ShopGem, [this] { GemFreeGive(); });
}

void GameUIShop::GemFreeGive() {
  // Counted before the save is requested, so that the claim and its gems go into the same record.
  ++player().playerData.shopGem;
  // Kept in a member because RewardShow reads it later, from the save's callback.
  rewardsParam = Grant({Rewards::Gem, GameCommon::SHOP_FREE_GEM_AMOUNT});
  player().SaveServerWait({.saveType = SaveType::None}, [this] { RewardShow(); });
}

void GameUIShop::Gold01Buy() {
  const int claimsMade = player().playerData.shopGold;
  // Once both free claims are gone, the first slot is sold for gems like the other two.
  if (claimsMade >= kBothClaims) return GoldConfirm(0);
  DailyClaim(claimsMade, LobbyApp::AdType::ShopGold, [this] {
    ++player().playerData.shopGold;
    GoldGive(0);
  });
}

void GameUIShop::GoldConfirm(int slot) {
  const int price = GameCommon::SHOP_GOLD_GEM.at(slot);
  // Too few gems end this without a message; GoldUpdate already draws such a price in red.
  if (player().GemGet() < price) return;
  const std::string heap =
      "  <sprite=1>" + GameCommon::FormatPriceWithCommas(GameCommon::SHOP_GOLD_AMOUNT.at(slot));
  popups().confirm->Show(
      GameCommon::GetString("shop.gold.confirm.title"),
      GameCommon::GetString("shop.gold.confirm.message", {heap}), [this, slot] { GoldBuy(slot); }, true,
      "  <sprite=0>" + GameCommon::FormatPriceWithCommas(price));
}

void GameUIShop::GoldBuy(int slot) {
  // The gems are taken only now, after the player has confirmed, and the gold depends on that
  // payment going through.
  if (player().GoodsUse(Goods::Gem, GameCommon::SHOP_GOLD_GEM.at(slot))) GoldGive(slot);
}

// Free and bought gold both end here, so both log the same events.
void GameUIShop::GoldGive(int slot) {
  rewardsParam = Grant({Rewards::Gold, GameCommon::SHOP_GOLD_AMOUNT.at(slot)});
  player().SaveServerWait({.saveType = SaveType::MissionRewardChest}, [this, slot] {
    RewardShow();
    gameManager->LogEvent(fmt::format("SHOP_GOLD{}_BUY_Done", slot));
  });
  // This event counts slots from 1 and the one above from 0: the first slot logs shop.g01 and
  // SHOP_GOLD0_BUY_Done.
  gameManager->LogEvent(fmt::format("shop.g0{}", slot + 1));
}

void GameUIShop::RewardShow() {
  popups().ShowGot({rewardsParam});
  gameManager->gameUITop->DisplayUpdate();
  // Free gems also change which gold is within reach, and either claim may be the day's last.
  FreeGemUpdate();
  GoldUpdate();
  gameManager->gameUIBottom->ShopRedDotUpdate();
}

}  // namespace tb
