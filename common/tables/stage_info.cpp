/*
 * Joins a stage row, the wave rows and the enemy table into one stage with its waves and their
 * enemies. WaveRows indexes the wave tables by number, the StageInfo constructor looks up the rows
 * of each wave, and ReadWave fills the waves in. Waves point back at their stage, and enemies at
 * their wave and their kind, so those addresses must hold for as long as the pointers are used.
 */
#include "common/tables/stage_info.hpp"

#include "common/game_common.hpp"
#include "engine/core/log.hpp"

namespace tb {
namespace {

constexpr int kWavesInGroup = 4;

[[noreturn]] void FailMissingRow(std::string_view which, int stage, int wave) {
  Log::Error("stage {} {} is null {}", stage, which, wave);
  throw TableError(fmt::format("{} is null", which));
}

/// Fills a wave where it stands: its enemies point back at it.
void ReadWave(WaveInfo& wave, const TableRow& common, const TableRow& detail,
              const GameEnemyManager& enemies) {
  wave.itemWaveCommon = common;
  wave.itemWaveDetail = detail;
  wave.waveStatMultiplier = common["statMultiplier"].Float();
  wave.healthTotal = common["healthTotal"].Float();
  wave.light = common["light"].Float();

  // Waves count from 0 and their roles repeat every four: wave 6 leaves 2 and is a merchant wave,
  // wave 7 leaves 3 and is a boss wave.
  const int role = wave.wave % kWavesInGroup;
  wave.isStartWave = role == 0;
  wave.isForgeWave = role == 1;
  wave.isMerchantWave = role == 2;
  wave.isBossWave = role == 3;
  // These three are multiples of four, so an ability wave is a start wave as well.
  wave.isAbilityWave = wave.wave == 0 || wave.wave == 8 || wave.wave == 16;

  for (const TableCell& position : detail["enemy"].Split(";")) {
    const GameEnemy* kind = enemies.GetByIndex(position.Int());
    if (!kind) position.Fail("is no position in the enemy table");
    // Enemies are sent until their costs add up to 1: such a wave would never end.
    if (!(kind->CostGet(wave.wave) > 0)) position.Fail("is an enemy that costs nothing in this wave");
    // EnemyInfo works out its health at once, so healthTotal must have been read by now.
    wave.enemyInfos.emplace_back(wave, *kind);
  }
}

}  // namespace

EnemyInfo::EnemyInfo(const WaveInfo& wave, const GameEnemy& kind) : waveInfo(&wave), enemyData(&kind) {
  // With a total of 1000, a cost of 0.1 and both factors at 1, one enemy has 1000 * 0.1 * 2 = 200
  // health.
  health = wave.healthTotal * wave.stageInfo->stageStatMultiplier * CostGet() * 2 * kind.health;
  speed = GameCommon::GAME_WORLD_ENEMY_SPEED_BASE * kind.speed;
}

float EnemyInfo::CostGet() const { return enemyData->CostGet(waveInfo->wave); }

WaveRows::WaveRows(const TableRows& common, const TableRows& detail) {
  // When a wave number comes twice, try_emplace keeps the first row. The rows are not copied, so
  // the tables must outlive this index.
  for (const TableRow& row : common) common_.try_emplace(row["wave"].Int(), &row);
  for (const TableRow& row : detail) detail_.try_emplace({row["stage"].Int(), row["wave"].Int()}, &row);
}

const TableRow& WaveRows::Common(int stage, int wave) const {
  // The stage serves only the log line here, as the common rows are shared by all stages.
  if (!common_.contains(wave)) FailMissingRow("itemWaveCommon_", stage, wave);
  return *common_.at(wave);
}

const TableRow& WaveRows::Detail(int stage, int wave) const {
  if (!detail_.contains({stage, wave})) FailMissingRow("itemWaveDetail_", stage, wave);
  return *detail_.at({stage, wave});
}

StageInfo::StageInfo(const TableRow& row, const WaveRows& waves, const GameEnemyManager& enemies)
    : stageStatMultiplier(row["statMultiplier"].Float()),
      backgroundInfo{row["bgId"].Int(), row["bgType"].Int(), row["bgIsDay"].Int() == 1},
      stage(row["id"].Int()),
      waveCount(row["wave"].Int()),
      battleCount(row["battleCount"].Int()) {
  name = fmt::format("Stage {}", stage);
  if (waveCount < 1) row["wave"].Fail("is not above 0");
  if (battleCount < 0 || battleCount > GameCommon::GAME_WORLD_TILES_MAX) {
    row["battleCount"].Fail("is no number of battle tiles");
  }

  // All the waves stand before any is filled, so that none moves after an enemy points at it.
  std::vector<std::pair<const TableRow*, const TableRow*>> rows;
  for (int i = 0; i < waveCount; ++i) {
    // Each wave from 0 to waveCount - 1 needs a row in both tables; a missing one throws and ends
    // the load of this stage.
    rows.push_back({&waves.Common(stage, i), &waves.Detail(stage, i)});
    waveInfos.push_back({.stageInfo = this, .wave = i});
  }
  // A wave's number equals its position, so it also finds its pair of rows.
  for (WaveInfo& wave : waveInfos) ReadWave(wave, *rows[wave.wave].first, *rows[wave.wave].second, enemies);
}

}  // namespace tb
