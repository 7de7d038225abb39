/*
 * Shows what a shop chest holds and costs, takes the payment, then draws the cards and lays them
 * out for the reveal. Set stores the chest, and the later steps read it from there: the price, the
 * payment, the draw and the picture on the result face. A click that pays runs Summon, which
 * grants the cards, adds the chest experience and saves; the save's callback starts the popup
 * manager's result task. SummonSet has to run before SummonShowRun, which finds the cards to
 * reveal by the cells left active.
 */
#include "lobby/shop/game_ui_popup_chest.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "common/yield_cache.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "lobby/heroes/game_ui_hero_frame.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/shop/card_stacks.hpp"
#include "lobby/shop/game_ui_shop.hpp"
#include "player/rules/counter.hpp"

namespace tb {
namespace {

// The integer value of a quality picks the column of chestCardCount and the child of the card
// count row, so the three orders have to agree.
constexpr std::array kQualities{GameQuality::Normal, GameQuality::Elite, GameQuality::Epic};
/// By Chest and then GameQuality.
constexpr int chestCardCount[][kQualities.size()] = {{15, 0, 0}, {220, 1, 0}, {530, 5, 2}};
/// By Chest.
constexpr std::array kOpenChallenges{StartChallenge::ChestOpenBronze, StartChallenge::ChestOpenSilver,
                                     StartChallenge::ChestOpenGold};

}  // namespace

void GameUIPopupChest::Describe(Schema<GameUIPopupChest>& schema) {
  using Self = GameUIPopupChest;
  schema.Field("chestPopup", &Self::chestPopup)
      .Field("chestPopupTitle", &Self::chestPopupTitle)
      .Field("chestPopupIcon", &Self::chestPopupIcon)
      .Field("chestPopupCardCount", &Self::chestPopupCardCount)
      .Field("chestPopupButton", &Self::chestPopupButton)
      .Field("chestPopupButtonGem", &Self::chestPopupButtonGem)
      .Field("chestPopupButtonGemText", &Self::chestPopupButtonGemText)
      .Field("chestPopupButtonKey", &Self::chestPopupButtonKey)
      .Field("chestPopupLock", &Self::chestPopupLock)
      .Field("checkPopupLockText", &Self::checkPopupLockText)
      .Field("Got", &Self::Got)
      .Field("GotIcon", &Self::GotIcon)
      .Field("GotRewardItems0", &Self::GotRewardItems0)
      .Handler("ChestPopupClose", &Self::ChestPopupClose)
      .Handler("ChestSummonClick", &Self::ChestSummonClick);
}

// The offer is filled in before the node is switched on, so the chest shown last does not flash
// up.
void GameUIPopupChest::ChestPopupOpen(Chest kind) {
  Set(kind);
  node().SetActive(true);
}

// Through the manager, whose dim has to go too.
void GameUIPopupChest::ChestPopupClose() { popups().CloseClick(); }

// The faces are direct children of this node and are told apart by name, so their names must
// differ.
void GameUIPopupChest::FaceShow(const Node& face) { node().ShowOnlyChild(face.name); }

// ---- The offer

void GameUIPopupChest::Set(Chest kind) {
  chest = kind;
  chestPopupTitle->SetKey(fmt::format("shop.chest.{}", NameOf(chest)));
  chestPopupIcon->ShowOnlyChild(NameOf(chest));
  for (const GameQuality quality : kQualities) {
    const int cards = ChestCardCountGet(chest, quality);
    Node& cell = chestPopupCardCount->child(ToInt(quality));
    // A quality without cards is hidden rather than shown as x0. Bronze has a base of 15 Normal
    // cards and nothing else, so its Elite cell appears once the chest level adds some.
    cell.SetActive(cards > 0);
    cell.At<Text>("Text_Value").SetText(fmt::format("x{}", cards));
  }
  PriceShow();
  FaceShow(*chestPopup);

  // This reads the state that PriceShow has just set, so the second tutorial step does not point
  // at a button that cannot be pressed. The first step is shown by GameUIShop::Show.
  if (chestPopupButton->interactable() && popups().TutorialIsOpen(TutorialDoneMenu::ShopSummon)) {
    popups().TutorialShow(chestPopupButton->node(), TutorialDoneMenu::ShopSummon, 2);
  }
}

void GameUIPopupChest::PriceShow() {
  const bool isLocked = chest != Chest::Bronze && player().StageGet() < GameCommon::SHOP_CHEST_UNLOCK_STAGE;
  const int keys = player().GoodsGet(PlayerDataManager::ChestKeyGet(chest));
  const int price = chestGemPrice[ToInt(chest)];
  const bool hasGems = player().GemGet() >= price;
  // One key is enough whatever the gems. An unlocked silver chest with no key and 350 gems shows
  // its price of 400 in red and a button that cannot be pressed.
  chestPopupButton->SetInteractable(!isLocked && (keys > 0 || hasGems));

  chestPopupLock->SetActive(isLocked);
  checkPopupLockText->SetText(UnlockText(GameCommon::SHOP_CHEST_UNLOCK_STAGE));

  chestPopupButtonGem->SetActive(!isLocked && keys <= 0);
  chestPopupButtonGemText->SetText(std::to_string(price));
  chestPopupButtonGemText->color = hasGems ? kWhite : kRed;

  chestPopupButtonKey->SetActive(!isLocked && keys > 0);
  chestPopupButtonKey->ShowOnlyChild(NameOf(chest));
  chestPopupButtonKey->At(NameOf(chest)).At<Text>("Text_Cost").SetText(std::to_string(keys));
}

// Both the offer and the draw take their numbers from here, so they agree as long as the chest
// level does not change in between.
int GameUIPopupChest::ChestCardCountGet(Chest kind, GameQuality quality) const {
  // Asked first, since it refuses a quality that no chest holds.
  const int bonus = gameManager->gameUIShop->ChestLevelAddGet(kind, quality, GameUIShop::kCurrentLevel);
  return chestCardCount[ToInt(kind)][ToInt(quality)] + bonus;
}

void GameUIPopupChest::ChestSummonClick() {
  GameUIShop& shop = *gameManager->gameUIShop;
  const Goods key = PlayerDataManager::ChestKeyGet(chest);
  // A key is tried first, and gems are asked for only when that is refused. If both are refused,
  // nothing is drawn.
  if (player().GoodsUse(key, 1)) {
    Summon();
    // The shop behind the popup shows the number of keys, which has just dropped.
    shop.ChestButtonUpdate();
    gameManager->LogEvent(fmt::format("Shop_Chest_{}", NameOf(key)));
  } else if (player().GoodsUse(Goods::Gem, chestGemPrice[ToInt(chest)])) {
    Summon();
    // The colours of the gold prices depend on the gems left.
    shop.GoldUpdate();
    gameManager->LogEvent(fmt::format("Shop_Chest_Gem_{}", NameOf(chest)));
  }
}

// ---- The cards

void GameUIPopupChest::Summon() {
  // The draw comes before the experience is added, so a chest that raises the level is still dealt
  // with the bonus of the old level that the offer showed.
  SummonSet();

  GameUIShop& shop = *gameManager->gameUIShop;
  const int levelBefore = shop.ChestLevelGet().level;
  CounterAdd(player().playerData.chestLevelExp, chestGemPrice[ToInt(chest)]);
  const int level = shop.ChestLevelGet().level;
  // The level is derived from the experience, so a rise is found by comparing before and after. A
  // jump over several levels sets the flag once and logs the level reached.
  isLevelUp = level != levelBefore;
  if (isLevelUp) gameManager->LogEvent(fmt::format("Shop_Chest_Level_{}", level));

  popups().TutorialFinish(TutorialDoneMenu::ShopSummon);
  shop.ChestLevelUpdate();
  player().MissionProgressAdd(Mission::ShopSummon, 1);
  player().StartChallengeProgressAdd(kOpenChallenges[ToInt(chest)], 1);
  player().SaveServerWait({.saveType = SaveType::ShopSummon},
                          [this] { popups().StartTask(popups().ChestSummonShow()); });
}

// Counts the unlocked heroes of a quality, skipping ids that have no character. SummonSet passes
// this on as the upper limit for the number of stacks.
int GameUIPopupChest::HeroCountGet(GameQuality quality) const {
  return static_cast<int>(std::ranges::count_if(EnumValues<Hero>(), [&](Hero id) {
    const GameCharacter* hero = gameManager->characterManager().FindCharacterById(ToInt(id));
    return hero && hero->quality == quality && player().HeroLevelStatusGet(*hero) != HeroLevelStatus::Locked;
  }));
}

void GameUIPopupChest::SummonSet() {
  // The last draw may have filled more cells than this one will, and any left active would be
  // revealed again.
  for (Node& cell : GotRewardItems0->children()) cell.SetActive(false);
  // Runs on across the qualities, so the cells fill without gaps. A gold chest without bonus and
  // with enough heroes makes four Normal stacks, one Elite and one Epic, and takes six cells.
  int cellsUsed = 0;
  for (const GameQuality quality : kQualities) {
    const int cards = ChestCardCountGet(chest, quality);
    Log::Info("countTotal {}", cards);
    const std::vector<int> stacks = CardStacksDeal(cards, quality, HeroCountGet(quality), Random::Rules());
    if (stacks.empty()) continue;

    // As many heroes are asked for as there are stacks, because hero i gets stack i; a longer list
    // would read past the stacks.
    const auto heroes =
        gameManager->characterManager().SummonRandom(quality, static_cast<int>(stacks.size()));
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      player().HeroCardGive(heroes[i]->id, stacks[i]);
      Node& cell = GotRewardItems0->child(cellsUsed++);
      cell.Get<GameUIHeroFrame>().Show(*heroes[i], stacks[i]);
      // The cell stays active, which marks it as filled for SummonShowRun, but at scale zero it is
      // not seen yet.
      cell.SetLocalScale(0);
    }
  }
}

void GameUIPopupChest::SummonSetShow() {
  GotIcon->ShowOnlyChild(NameOf(chest));
  FaceShow(*Got);
  node().SetActive(true);
}

// Each reveal is awaited before the next begins, so the cards appear one after another in the
// order SummonSet placed them.
Task GameUIPopupChest::SummonShowRun() {
  for (Node& cell : GotRewardItems0->children()) {
    if (cell.activeSelf()) co_await RewardReveal(cell);
  }
  co_await YieldCache::WaitForSecondsRealTime(0.1f);
}

}  // namespace tb
