/*
 * Pages through the chest levels and writes the bonus cards of the level on view. The level member
 * is only the page: Set puts it on the player's own level, the arrows move it by one, and
 * DisplayUpdate redraws everything from it. Leafing does not change the player's progress.
 */
#include "lobby/shop/game_ui_popup_chest_level.hpp"

#include <fmt/core.h>

#include "engine/assets/schema.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/shop/game_ui_shop.hpp"

namespace tb {
namespace {

constexpr Color kOwnLevelColor{0, 1, 1};

}  // namespace

void GameUIPopupChestLevel::Describe(Schema<GameUIPopupChestLevel>& schema) {
  using Self = GameUIPopupChestLevel;
  schema.Field("leftButton", &Self::leftButton)
      .Field("rightButton", &Self::rightButton)
      .Field("levelText", &Self::levelText)
      .Field("bronzeNormalText", &Self::bronzeNormalText)
      .Field("bronzeEliteText", &Self::bronzeEliteText)
      .Field("silverEliteText", &Self::silverEliteText)
      .Field("silverEpicText", &Self::silverEpicText)
      .Field("goldEliteText", &Self::goldEliteText)
      .Field("goldEpicText", &Self::goldEpicText)
      .Field("levelUp", &Self::levelUp)
      .Handler("ChestLevelPopupClose", &Self::ChestLevelPopupClose)
      .Handler("LeftClick", &Self::LeftClick)
      .Handler("RightClick", &Self::RightClick);
}

void GameUIPopupChestLevel::Set(bool isLevelUp) {
  level = gameManager->gameUIShop->ChestLevelGet().level;
  DisplayUpdate();
  // The flag decides only whether the level-up sign is shown; the page is the player's level
  // either way.
  levelUp->SetActive(isLevelUp);
}

// Through the manager, whose dim has to go too.
void GameUIPopupChestLevel::ChestLevelPopupClose() { popups().CloseClick(); }

void GameUIPopupChestLevel::LeftClick() {
  // Besides ending the list, this keeps the page from reaching 0, which ChestLevelAddGet would
  // take for the player's own level.
  if (level <= 1) return;
  --level;
  DisplayUpdate();
}

void GameUIPopupChestLevel::RightClick() {
  if (GameUIShop::ChestLevelIsMax(level)) return;
  ++level;
  DisplayUpdate();
}

void GameUIPopupChestLevel::DisplayUpdate() {
  const GameUIShop& shop = *gameManager->gameUIShop;
  // The arrows go dead under the same conditions that make the click handlers return, so both have
  // to change together.
  leftButton->SetInteractable(level > 1);
  rightButton->SetInteractable(!GameUIShop::ChestLevelIsMax(level));
  levelText->SetText(fmt::format("Lv.{}", level));
  // The colour marks the page that is the player's own level, looked up again at each redraw.
  levelText->color = level == shop.ChestLevelGet().level ? kOwnLevelColor : kWhite;

  const auto bonusShow = [&](Text& text, Chest chest, GameQuality quality) {
    text.SetText(fmt::format("+{}", shop.ChestLevelAddGet(chest, quality, level)));
  };
  bonusShow(*bronzeNormalText, Chest::Bronze, GameQuality::Normal);
  bonusShow(*bronzeEliteText, Chest::Bronze, GameQuality::Elite);
  bonusShow(*silverEliteText, Chest::Silver, GameQuality::Elite);
  bonusShow(*silverEpicText, Chest::Silver, GameQuality::Epic);
  bonusShow(*goldEliteText, Chest::Gold, GameQuality::Elite);
  bonusShow(*goldEpicText, Chest::Gold, GameQuality::Epic);
}

}  // namespace tb
