// The running battle as the driver sees it.
#pragma once

#include "engine/core/math.hpp"

namespace tb {
class GameUICore;
}

namespace tb::driver {

/// The battle screen while it is shown, else null.
GameUICore* ShownBattle();
/// The middle of a tile, in screen space.
Vec2 TilePoint(const GameUICore& battle, int tile);

}  // namespace tb::driver
