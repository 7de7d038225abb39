// The stage table, joined from the stages, the wave positions that they share, and each wave's enemies.
#pragma once

#include "common/tables/stage_info.hpp"
#include "common/tables/table_loader.hpp"
#include "common/tables/table_records.hpp"

namespace tb {

class GameStageManager {
 public:
  static GameStageManager& Instance();

  /// The enemy table must be loaded, and outlive the stages.
  Task InitStageManager(const GameEnemyManager& enemies, TableCallback callback);

  /// Null for a stage that the table lacks.
  const StageInfo* GetByStage(int stage) const;

  TableRecords<StageInfo> stageInfos;
};

}  // namespace tb
