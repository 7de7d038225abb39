/*
 * Gives component classes the text names they are registered under: the common ones, the player
 * data, the battle and the lobby first, and this layer's own last.
 */
#include "app/components.hpp"

#include "app/boot/game_ui_loading.hpp"
#include "app/game_manager.hpp"
#include "app/game_ui_debug.hpp"
#include "app/scene_markers.hpp"
#include "app/test_game_manager.hpp"
#include "battle/components.hpp"
#include "common/components.hpp"
#include "engine/assets/schema.hpp"
#include "lobby/components.hpp"
#include "player/player_data_manager.hpp"

namespace tb {

void RegisterGameComponents(ComponentRegistry& registry) {
  RegisterCommonComponents(registry);
  registry.Add<PlayerDataManager>("PlayerDataManager");
  RegisterBattleComponents(registry);
  RegisterLobbyComponents(registry);

  // A component of this layer needs a line here; those of the lower layers belong in their own
  // register functions.
  registry.Add<GameManager>("GameManager");
  registry.Add<GameUIDebug>("GameUIDebug");
  registry.Add<GameUILoading>("GameUILoading");
  registry.Add<GameMain>("GameMain");
  registry.Add<GameContainer>("GameContainer");
  registry.Add<GameCoreSell>("GameCoreSell");
  registry.Add<TestGameManager>("TestGameManager");
}

}  // namespace tb
