// The testers' cheats.
#include "battle/battle_app.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/enemy.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr int kGift = 1000;
constexpr std::array kRandomItems{0, 4, 8, 12};

}  // namespace

void GameUICore::DebugEnemyKillAll() {
  if (!playerDataManager->IsObrin) return;
  for (Enemy* enemy : gameWorld->EnemiesAlive()) enemy->DebugKill();
}

void GameUICore::DebugAddItemRandom() {
  if (playerDataManager->IsObrin)
    DebugAddItem(kRandomItems[Random::Rules().Range(0, int{kRandomItems.size()})]);
}

// An id that the item table doesn't know is ignored.
void GameUICore::DebugAddItem(int id) {
  const GameItem* item = gameManager->itemManager().GetById(id);
  if (playerDataManager->IsObrin && item) gameWorld->ItemCreate(*item);
}

void GameUICore::DebugAddHero(int id, int stack) {
  const GameCharacter* hero = gameManager->characterManager().FindCharacterById(id);
  if (playerDataManager->IsObrin && hero) gameWorld->AllyCreate(*hero, kNoTile, stack);
}

void GameUICore::DebugRubyAddClick() {
  if (!playerDataManager->IsObrin) return;
  // The gift is added directly, so RubyUpdate() is called with 0 and nothing is counted twice.
  ruby += kGift;
  RubyUpdate(0, true, false);
}

void GameUICore::DebugEmeraldAddClick() {
  if (!playerDataManager->IsObrin) return;
  emerald += kGift;
  EmeraldUpdate(0, false);
}

void GameUICore::DebugGameoverFail() {
  if (playerDataManager->IsObrin) GameOver(true);
}

void GameUICore::DebugWaveGo(int nextWave) {
  if (status == Status::End || nextWave < 1 || nextWave > stageInfo->waveCount) return;
  // Both tasks are stopped before the wave changes, or the old wave would go on preparing or
  // spawning into the new one.
  preparation_.Stop();
  spawning_.Stop();
  status = Status::WaveClear;
  // WaveReadySelectRun() expects the number of the wave just finished, as at the end of
  // WaveClear(). To go to wave 5, the counter is set to 4.
  wave = nextWave - 1;
  WaveReadySelectRun();
}

// The text lists enemy indexes separated by dots, so "3.3.7" means two enemies of index 3 and one
// of index 7. A part that isn't a number is looked up as -1.
void GameUICore::DebugSetEnemy(const std::string& text) {
  if (!waveInfo) return;
  std::vector<EnemyInfo> entries;
  for (std::string_view part : Split(text, ".")) {
    const GameEnemy* kind = gameManager->enemyManager().GetByIndex(ParseInt(part).value_or(-1));
    if (!kind) {
      // The first unknown part ends the reading. Entries before it are still used for the present
      // wave but aren't kept in testerWaves_: "3.x.7" leaves a single enemy 3.
      Log::Info("DebugSetEnemy \"{}\" names no enemy", part);
      // A wave with nothing to spawn could never end.
      if (!entries.empty()) enemyInfos = std::move(entries);
      return;
    }
    entries.emplace_back(*waveInfo, *kind);
  }
  // The assignment runs from the right: enemyInfos takes over the list, and testerWaves_ then
  // keeps a copy under this wave.
  testerWaves_[waveInfo] = enemyInfos = std::move(entries);
  Log::Info("DebugSetEnemy {}", text);
}

}  // namespace tb
