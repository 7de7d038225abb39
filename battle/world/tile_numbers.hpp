// Tiles 0 to 8 are the battle board, row by row from the back; 9 to 22 are the standby tiles.
#pragma once

#include "common/game_common.hpp"

namespace tb {

inline constexpr int kNoTile = -1;
inline constexpr int kBattleTileCount = GameCommon::GAME_WORLD_TILES_MAX;
inline constexpr int kTileCount = kBattleTileCount + GameCommon::GAME_WORLD_TILES_STANDBY_MAX;

constexpr bool IsBattleTile(int tilePosition) { return tilePosition < kBattleTileCount; }

}  // namespace tb
