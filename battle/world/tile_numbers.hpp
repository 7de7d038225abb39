// One run of numbers covers the field: first the rampart, row by row from the back, then the standby rows.
#pragma once

#include "common/game_common.hpp"

namespace tb {

inline constexpr int kNoTile = -1;
inline constexpr int kBattleTileCount = GameCommon::GAME_WORLD_TILES_MAX;
inline constexpr int kTileCount = kBattleTileCount + GameCommon::GAME_WORLD_TILES_STANDBY_MAX;

constexpr bool IsBattleTile(int tilePosition) { return tilePosition < kBattleTileCount; }

}  // namespace tb
