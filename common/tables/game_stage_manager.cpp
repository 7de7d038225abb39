/*
 * Loads the three stage files together and joins them into one record per stage, which is found
 * again by its stage number and not by its position.
 */
#include "common/tables/game_stage_manager.hpp"

#include <algorithm>

#include "common/game_common.hpp"

namespace tb {

Task GameStageManager::InitStageManager(const GameEnemyManager& enemies, TableCallback callback) {
  auto build = [this, &enemies](const std::vector<TableRows>& tables) {
    stageInfos.Clear();
    // This index holds pointers into the loaded rows, so it is built and used within one call. The
    // order of the file names below decides what tables[0] to tables[2] are.
    const WaveRows waves(tables[1], tables[2]);
    for (const TableRow& row : tables[0]) {
      // Stages that are not released yet may wait at the end of the file.
      if (row["id"].Int() > GameCommon::GAME_STAGE_MAX) break;
      stageInfos.Add(row, waves, enemies);
    }
  };
  return LoadTables({"data-stage.csv", "data-wave-common.csv", "data-wave-detail.csv"}, build,
                    std::move(callback));
}

const StageInfo* GameStageManager::GetByStage(int stage) const {
  const auto found = std::ranges::find(stageInfos, stage, &StageInfo::stage);
  return found == stageInfos.end() ? nullptr : &*found;
}

}  // namespace tb
