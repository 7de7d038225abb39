// The running battle, as the driver reports it.
#pragma once

#include "tools/driver/driver.hpp"

namespace tb::driver {

/// Null while the battle screen is not shown.
Json BattleState();
/// Null outside "core", and for a number that is no tile's.
Node* TileNode(int tile);

}  // namespace tb::driver
