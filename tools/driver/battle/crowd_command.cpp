// Sets the scene for measuring: the fullest field that a battle can have.
#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/enemy.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_enemy_manager.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/game.hpp"

namespace tb::driver {
namespace {

constexpr int kEnemies = 50;
constexpr float kGap = 0.62f;
/// They outlast any measurement, and never reach the gate.
constexpr float kHealth = 1e9f, kSpeed = 0.05f;

/// Left alone, the heroes' pulls and pushes would sweep the crowd into a few heaps.
Task HoldPlace(Enemy* enemy) {
  for (const float place = enemy->distanceTravelled;; enemy->distanceTravelled = place)
    co_await Wait::NextFrame();
}

Json CrowdCommand(Driver& driver, Arguments&) {
  GameUICore* battle = ShownBattle();
  if (!battle || !battle->waveInfo) throw Failure("no battle is running");
  GameManager& manager = driver.game().manager();
  battle->StopAllTasks();
  battle->PoolClear();
  battle->battleCount = kBattleTileCount;

  // From the last hero backward, so that those with the showiest skills stand on the board.
  const int kinds = manager.characterManager().GetCharacterCount();
  for (int tile = 0; tile < kTileCount; ++tile) {
    const GameCharacter& hero = *manager.characterManager().FindCharacterById(kinds - 1 - tile % kinds);
    battle->gameWorld->AllyCreate(hero, tile, 1 + tile % GameCommon::GAME_BATTLE_HERO_STACK_MAX);
  }
  const auto& enemies = manager.enemyManager().enemyList;
  const float start = battle->MONSTER_PATH_INIT_DISTANCE;
  for (int i = 0; i < kEnemies; ++i) {
    EnemyInfo enemy(*battle->waveInfo, enemies[i % enemies.size()]);
    enemy.health = kHealth;
    enemy.speed = kSpeed;
    battle->MONSTER_PATH_INIT_DISTANCE = kGap * static_cast<float>(i + 1);
    Enemy& placed = battle->EnemyGet(enemy);
    placed.StartTask(HoldPlace(&placed));
  }
  battle->MONSTER_PATH_INIT_DISTANCE = start;
  battle->EnemyCountUpdate(false);
  return {};
}

}  // namespace

void AddCrowdCommand(Driver& driver) { driver.commands.emplace("crowd", CrowdCommand); }

}  // namespace tb::driver
