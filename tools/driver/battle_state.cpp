/*
 * Reports the running battle as JSON and finds the scene node of a tile by its number. Both start
 * from the game manager's instance and answer null when it is missing, so they can be called at
 * any time. The report also needs the battle to be shown, while the node lookup needs only the
 * game world.
 */
#include "tools/driver/battle_state.hpp"

#include <nlohmann/json.hpp>

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/game_common.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"

namespace tb::driver {
namespace {

// The two groups of tiles share one run of numbers, so a single loop or range check covers both.
constexpr int kTiles = GameCommon::GAME_WORLD_TILES_MAX + GameCommon::GAME_WORLD_TILES_STANDBY_MAX;

Json HeroState(const AllyInfo& hero) {
  Json items = Json::array();
  for (const GameItem* item : hero.items()) items.push_back(item->id);
  return {{"tile", hero.tilePosition}, {"hero", hero.allyData->id}, {"stars", hero.stack}, {"items", items}};
}

}  // namespace

Json BattleState() {
  const Handle<GameManager>& manager = GameManager::Instance;
  if (!manager || !manager->IsBattleShown()) return nullptr;
  const GameUICore& battle = *manager->gameUICore;
  const GameWorld& world = *manager->gameWorld;

  Json heroes = Json::array();
  Json items = Json::array();
  for (int tile = 0; tile < kTiles; ++tile) {
    // A tile holds a hero, an item or nothing. With a null piece both casts give null and nothing
    // is listed.
    const Piece* piece = world.AllyItemGetByPosition(tile);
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

Node* TileNode(int tile) {
  const Handle<GameManager>& manager = GameManager::Instance;
  // The tests run from left to right: the manager before its world, and the number before
  // `TileGet` sees it.
  if (!manager || !manager->gameWorld || tile < 0 || tile >= kTiles) return nullptr;
  return &manager->gameWorld->TileGet(tile).node();
}

}  // namespace tb::driver
