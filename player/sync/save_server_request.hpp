// Why the record is being saved.
#pragma once

#include "engine/core/date_time.hpp"
#include "engine/core/enum_names.hpp"

namespace tb {

enum class SaveType {
  None,
  GameOver,
  GameStart,
  WaveChestGet,
  ShopSummon,
  HeroLevelUp,
  DeckReplace,
  MissionReset,
  MissionRefresh,
  MissionReward,
  MissionRewardChest,
  AccountDelete,
  MailReward,
};
constexpr auto EnumNames(SaveType) {
  return Names("None", "GameOver", "GameStart", "WaveChestGet", "ShopSummon", "HeroLevelUp", "DeckReplace",
               "MissionReset", "MissionRefresh", "MissionReward", "MissionRewardChest", "AccountDelete",
               "MailReward");
}

/// The game server never sees this; the backend gets it along with the record.
struct SaveServerRequest {
  SaveType saveType = SaveType::None;
  /// Of a claimed wave chest: its stage.
  int stageCurrent = 0;
  int wave = 0;
  bool isFail = false;
  DateTime energyLastTime;
  /// Of a claimed wave chest: its index.
  int stageChestIndex = 0;
  int summonChestIndex = 0;
  /// Skips the spacing between sends.
  bool isHardSave = false;
};

}  // namespace tb
