/*
 * Looks up the parts of a hero's entry, leaves the entry hidden, and binds the name "Click" so
 * that a template can refer to the handler.
 */
#include "battle/panels/game_ui_core_ally.hpp"

#include "battle/screen/game_ui_core.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace tb {

void GameUICoreAlly::Describe(Schema<GameUICoreAlly>& schema) {
  schema.Handler("Click", &GameUICoreAlly::Click);
}

void GameUICoreAlly::Init(GameUICore& core) {
  gameCore = core;
  gameWorld = core.gameWorld;
  heroName = node().At<Text>("name");
  character = node().At<Image>("mask/character");
  level = node().At<Text>("level");
  node().SetActive(false);
}

}  // namespace tb
