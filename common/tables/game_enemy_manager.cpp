#include "common/tables/game_enemy_manager.hpp"

namespace tb {
namespace {

/// The table gives counts and shields at wave index 0 and at this one; other waves lie on the line through
/// both.
constexpr float kLastGivenWave = 20;

/// The share of a wave that one enemy fills, from how many fill all of it.
float Share(const TableCell& count) {
  if (count.Float() <= 0) count.Fail("is not above 0");
  return 1 / count.Float();
}

}  // namespace

GameEnemy::GameEnemy(const TableRow& row)
    : id(row["id"].Int()),
      name(row["name"].Text()),
      health(row["health"].Float()),
      speed(row["speed"].Float()),
      cost(Share(row["countWave1"])),
      costMax(Share(row["countWave20"])),
      wave(row["wave"].Int()),
      createInterval(row["createInterval"].Float()),
      shield(row["shieldWave1"].Int()),
      type(row["type"].Text()) {
  costChange = (cost - costMax) / kLastGivenWave;
  shieldChange = static_cast<float>(std::int64_t{row["shieldWave20"].Int()} - shield) / kLastGivenWave;
}

Task GameEnemyManager::InitEnemyManager(TableCallback callback) {
  return LoadTable(
      "data-enemy.csv", [this](const TableRows& rows) { Build(rows); }, std::move(callback));
}

void GameEnemyManager::Build(const TableRows& rows) {
  enemyList.Clear();
  normalList.clear();
  bossList.clear();
  for (const TableRow& row : rows) {
    const GameEnemy& enemy = enemyList.Add(row);
    (enemy.type == "normal" ? normalList : bossList).push_back(&enemy);
  }
}

const GameEnemy* GameEnemyManager::GetByIndex(int index) const {
  return index >= 0 && index < enemyList.size() ? &enemyList[index] : nullptr;
}

}  // namespace tb
