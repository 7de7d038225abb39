/*
 * Reads the battle on screen for the driver: a JSON summary of its state, the shown battle itself,
 * and the screen position of a tile. `BattleState` goes through `ShownBattle`, so the report is
 * null whenever that finds no battle.
 */
#include "tools/driver/battle/state.hpp"

#include <nlohmann/json.hpp>

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/scene/camera.hpp"

namespace tb::driver {
namespace {

Json HeroState(const AllyInfo& hero) {
  Json items = Json::array();
  for (const GameItem* item : hero.items()) items.push_back(item->id);
  // The items are listed by id in the order in which the hero holds them.
  return {{"tile", hero.tilePosition}, {"hero", hero.allyData->id}, {"stars", hero.stack}, {"items", items}};
}

}  // namespace

Json BattleState() {
  if (!ShownBattle()) return nullptr;
  const GameUICore& battle = *ShownBattle();
  const GameWorld& world = *battle.gameWorld;

  Json heroes = Json::array();
  Json items = Json::array();
  // Going tile by tile lists heroes and items in tile order, whatever order they were created in.
  for (int tile = 0; tile < kTileCount; ++tile) {
    const Piece* piece = world.AllyItemGetByPosition(tile);
    // Casting a null piece gives null again, so a tile without a piece lands in neither list.
    if (const auto* hero = dynamic_cast<const Ally*>(piece)) heroes.push_back(HeroState(*hero->allyInfo));
    if (const auto* item = dynamic_cast<const Item*>(piece)) {
      items.push_back({{"tile", tile}, {"item", item->itemInfo.itemData->id}});
    }
  }
  return {{"status", NameOf(battle.status)},
          {"wave", battle.wave},
          {"ruby", battle.ruby},
          {"emerald", battle.emerald},
          {"hp", battle.hp},
          {"battleCount", battle.battleCount},
          {"enemies", world.EnemiesAlive().size()},
          {"heroes", heroes},
          {"items", items}};
}

GameUICore* ShownBattle() {
  // The manager is tested first, since there may be none yet to ask for its screen.
  GameUICore* battle = GameManager::Instance ? GameManager::Instance->battleScreen() : nullptr;
  return battle && battle->IsShow() ? battle : nullptr;
}

Vec2 TilePoint(const GameUICore& battle, int tile) {
  // A little above the floor, where a piece has its body.
  return Camera::Main()->WorldToScreenPoint(battle.gameWorld->TileGet(tile).node().position() + 0.5f * kUp);
}

}  // namespace tb::driver
