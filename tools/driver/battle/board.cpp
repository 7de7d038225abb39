#include "tools/driver/battle/board.hpp"

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "engine/scene/camera.hpp"

namespace tb::driver {

GameUICore* ShownBattle() {
  GameUICore* battle = GameManager::Instance ? GameManager::Instance->battleScreen() : nullptr;
  return battle && battle->IsShow() ? battle : nullptr;
}

Vec2 TilePoint(const GameUICore& battle, int tile) {
  // A little above the floor, where a piece has its body.
  return Camera::Main()->WorldToScreenPoint(battle.gameWorld->TileGet(tile).node().position() + 0.5f * kUp);
}

}  // namespace tb::driver
