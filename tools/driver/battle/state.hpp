// The running battle as the driver sees it.
#pragma once

#include "engine/core/math.hpp"
#include "tools/driver/driver.hpp"

namespace tb {
class GameUICore;
}

namespace tb::driver {

/// The battle screen while it is shown, else null.
GameUICore* ShownBattle();
/// Null while the battle screen is not shown.
Json BattleState();
/// The middle of a tile, in screen space.
Vec2 TilePoint(const GameUICore& battle, int tile);

}  // namespace tb::driver
