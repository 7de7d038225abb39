// The enemy table: every kind of monster that walks the path.
#pragma once

#include <string>
#include <vector>

#include "common/tables/table_loader.hpp"
#include "common/tables/table_records.hpp"

namespace tb {

struct GameEnemy {
  GameEnemy() = default;
  explicit GameEnemy(const TableRow& row);

  /// How much of its wave a single one counts for. Its health, strike and bounty scale with it.
  float CostGet(int waveIndex) const { return cost - costChange * static_cast<float>(waveIndex); }

  int id = 0;
  std::string name;  ///< Its template is "_game/Enemy/" + name.
  float health = 0;  ///< Factor.
  float speed = 0;   ///< Factor.
  float cost = 0;    ///< At wave index 0.
  float costChange = 0;
  float costMax = 0;         ///< At wave index 20.
  int wave = 0;              ///< The first wave in which a random pick may give it.
  float createInterval = 0;  ///< Seconds until the next enemy follows it.
  int shield = 0;            ///< Shots absorbed, at wave index 0.
  float shieldChange = 0;
  std::string type;  ///< "normal", "elite" or "boss".
};

class GameEnemyManager {
 public:
  static GameEnemyManager& Instance();

  Task InitEnemyManager(TableCallback callback);

  /// By position in the table; null outside it.
  const GameEnemy* GetByIndex(int index) const;
  int GetNormalCount() const { return static_cast<int>(normalList.size()); }
  int GetBossCount() const { return static_cast<int>(bossList.size()); }
  const GameEnemy* GetNormalById(int id) const;
  /// The random picks give null when there is no candidate.
  const GameEnemy* GetRandomNormal(int wave) const;
  const GameEnemy* GetRandomBoss() const;

  TableRecords<GameEnemy> enemyList;
  std::vector<const GameEnemy*> normalList;
  std::vector<const GameEnemy*> bossList;  ///< Every kind that is not "normal".

 private:
  void Build(const TableRows& rows);
};

}  // namespace tb
