/*
 * Draws one item in one of two layouts on the same component. Init picks the layout from the
 * node's name, so it must run before Show, and leaves the card hidden.
 */
#include "battle/panels/game_ui_core_item_detail.hpp"

#include <fmt/core.h>

#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "common/number_text.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/text.hpp"

namespace tb {

void GameUICoreItemDetail::Describe(Schema<GameUICoreItemDetail>& schema) {
  schema.Handler("HideClick", &GameUICoreItemDetail::HideClick);
}

void GameUICoreItemDetail::Init(GameUICore& core) {
  gameCore = core;
  // Renaming this node in the scene would switch the card to the brief layout.
  isSingle = node().name == "GameUICoreItemDetailSingle";
  Hide();
}

void GameUICoreItemDetail::Show(const GameItem& gameItem) {
  node().SetActive(true);
  if (isSingle) {
    ItemCardSet(node(), gameItem);
    return;
  }
  ItemPictureSet(node(), gameItem);
  Text& amount = node().At<Text>("infoBG/text");
  // An amount printed as 5 with the postfix `%` reads `+5%` after the icon named by the item's
  // type.
  amount.SetText(fmt::format("<sprite name=\"{}\">+{}{}", gameItem.type, PlainNumber(gameItem.amount),
                             gameItem.postfix));
}

void GameUICoreItemDetail::HideClick() {
  gameCore->SoundPlay(SoundEffect::Close);
  Hide();
}

}  // namespace tb
