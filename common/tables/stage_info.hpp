// A stage: a fixed series of waves, each with the enemies that walk in it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/tables/game_enemy_manager.hpp"
#include "common/tables/table_row.hpp"

namespace tb {

struct StageInfo;
struct WaveInfo;

/// A kind of enemy with the strength that it has in one wave.
struct EnemyInfo {
  EnemyInfo() = default;
  EnemyInfo(const WaveInfo& wave, const GameEnemy& kind);

  float CostGet() const;

  const WaveInfo* waveInfo = nullptr;
  const GameEnemy* enemyData = nullptr;
  float health = 0;
  float speed = 0;
};

/// Waves come in groups of four: start, forge, merchant, boss.
struct WaveInfo {
  const StageInfo* stageInfo = nullptr;
  int wave = 0;  ///< From 0; the player sees one more.
  std::vector<EnemyInfo> enemyInfos;
  float waveStatMultiplier = 0;
  float healthTotal = 0;
  float light = 0;
  bool isBossWave = false;
  bool isForgeWave = false;  ///< An elite drops its chest.
  bool isMerchantWave = false;
  bool isStartWave = false;
  bool isAbilityWave = false;
  std::optional<TableRow> itemWaveCommon;
  std::optional<TableRow> itemWaveDetail;
};

struct BackgroundInfo {
  int id = 0;    ///< The template "_game/Background/b{id}".
  int type = 0;  ///< Its child "type{type}".
  bool isDay = false;
};

/// The rows of the two wave files, by the wave that they describe. The first of two such rows counts.
class WaveRows {
 public:
  WaveRows(const TableRows& common, const TableRows& detail);

  /// Both throw TableError for a wave without a row.
  const TableRow& Common(int stage, int wave) const;
  const TableRow& Detail(int stage, int wave) const;

 private:
  std::map<int, const TableRow*> common_;
  std::map<std::pair<int, int>, const TableRow*> detail_;
};

/// Its waves point back at it, so a stage stays where it was built.
struct StageInfo {
  StageInfo(const TableRow& row, const WaveRows& waves, const GameEnemyManager& enemies);
  StageInfo(const StageInfo&) = delete;
  StageInfo& operator=(const StageInfo&) = delete;

  std::string name;
  std::vector<WaveInfo> waveInfos;
  float stageStatMultiplier = 0;
  BackgroundInfo backgroundInfo;
  int stage = 0;
  int waveCount = 0;
  int battleCount = 0;  ///< Hero slots open at the start.
};

}  // namespace tb
