// The shop's screen and its chests. Gems and gold are in game_ui_shop_offers.cpp.
#include "lobby/shop/game_ui_shop.hpp"

#include <fmt/core.h>

#include "common/tables/lobby_tables.hpp"
#include "common/widgets/multi_image_button.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {

void GameUIShop::Describe(Schema<GameUIShop>& schema) {
  using Self = GameUIShop;
  schema.Field("chestButton", &Self::chestButton)
      .Field("chestLevelText", &Self::chestLevelText)
      .Field("chestLevelSlider", &Self::chestLevelSlider)
      .Field("chestLevelSliderText", &Self::chestLevelSliderText)
      .Field("gem", &Self::gem)
      .Field("gold", &Self::gold)
      .Field("groupChest", &Self::groupChest)
      .Field("groupGem", &Self::groupGem)
      .Field("groupGold", &Self::groupGold)
      .Handler("ChestBronzeClick", &Self::ChestBronzeClick)
      .Handler("ChestSliverClick", &Self::ChestSliverClick)
      .Handler("ChestGoldClick", &Self::ChestGoldClick)
      .Handler("ChestLevelClick", &Self::ChestLevelClick)
      .Handler("GemFreeClick", &Self::GemFreeClick)
      .Handler("Gold01Buy", &Self::Gold01Buy)
      .Handler("Gold02Buy", &Self::Gold02Buy)
      .Handler("Gold03Buy", &Self::Gold03Buy)
      .Handler("GoldFreeClick", &Self::GoldFreeClick);
}

void GameUIShop::Init(LobbyApp& app) {
  Bind(app);
  // These lists grow in step with chestButton and are later indexed by Chest, so the buttons have
  // to be in that order. ChestButtonUpdate needs them filled, and a second Init would append them
  // again.
  for (const Handle<Node>& button : chestButton) {
    chestKey.emplace_back(button->At("key"));
    chestKeyText.emplace_back(button->At<Text>("key/Text_Cost"));
    chestGem.emplace_back(button->At("gem"));
  }
  ChestLevelUpdate();
  ChestButtonUpdate();
  FreeGemUpdate();
  for (const Handle<Node>& group : {groupChest, groupGem, groupGold}) group->SetActive(true);
}

void GameUIShop::Show() {
  gameManager->ScreenShow(node());
  ChestLevelUpdate();
  ChestButtonUpdate();
  GoldUpdate();
  FreeGemUpdate();
  popups().Close();
  // Points at the first chest button as step one; the chest popup goes on with step two once it is
  // open.
  if (popups().TutorialIsDue(TutorialDoneMenu::ShopSummon)) {
    popups().TutorialShow(*chestButton.front(), TutorialDoneMenu::ShopSummon, 1);
  }
  popups().HandUpdate();
}

// What it takes to get from this level to the next. Levels count from 1 and table rows from 0.
int GameUIShop::ChestLevelRequire(int level) const {
  return gameManager->lobbyTables().chestLevels[level - 1].require;
}

// Experience is stored as one running total, and the level is worked out from it each time. If
// levels 1 and 2 required 100 and 200, and level 3 more than 50, a total of 350 would give level 3
// with 50 remaining.
GameUIShop::ChestProgress GameUIShop::ChestLevelGet() const {
  int level = 1, experience = player().playerData.chestLevelExp;
  // The check for the highest level comes first, so its requirement is not asked for and any
  // surplus stays in the remainder.
  while (!ChestLevelIsMax(level) && experience >= ChestLevelRequire(level)) {
    experience -= ChestLevelRequire(level++);
  }
  return {level, ChestLevelIsMax(level), experience};
}

int GameUIShop::ChestLevelAddGet(Chest chest, GameQuality quality, int level) const {
  if (level == kCurrentLevel) level = ChestLevelGet().level;
  return gameManager->lobbyTables().chestLevels[level - 1].chestCardAdd.at(ToInt(chest)).at(ToInt(quality));
}

void GameUIShop::ChestLevelUpdate() {
  const auto [level, isMax, remaining] = ChestLevelGet();
  chestLevelText->SetText(fmt::format("Lv.{}", level));
  // At the highest level there is nothing to divide by, so the bar is simply full. Below it, 50 of
  // 200 fills a quarter and reads 50 / 200.
  if (isMax) {
    chestLevelSlider->SetValue(1);
    chestLevelSliderText->SetText("MAX");
    return;
  }
  const int require = ChestLevelRequire(level);
  chestLevelSlider->SetValue(static_cast<float>(remaining) / static_cast<float>(require));
  chestLevelSliderText->SetText(fmt::format("{} / {}", remaining, require));
}

void GameUIShop::ChestButtonUpdate() {
  for (const Chest chest : EnumValues<Chest>()) {
    const int keys = player().GoodsGet(PlayerDataManager::ChestKeyGet(chest));
    // Either the key or the gem price is shown. As in the popup, a single key takes precedence
    // over gems.
    chestGem.at(ToInt(chest))->SetActive(keys <= 0);
    chestKey.at(ToInt(chest))->SetActive(keys > 0);
    chestKeyText.at(ToInt(chest))->SetText(std::to_string(keys));
  }
}

void GameUIShop::ChestOpen(Chest chest) {
  PlaySound(SoundEffect::Open);
  popups().StartTask(popups().ChestShow(chest));
}

void GameUIShop::ChestLevelClick() {
  PlaySound(SoundEffect::Open);
  popups().StartTask(popups().ChestLevelShow(false));
}

}  // namespace tb
