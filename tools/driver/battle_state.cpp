#include "tools/driver/battle_state.hpp"

#include <nlohmann/json.hpp>

namespace tb::driver {

Json BattleState() { return nullptr; }

Node* TileNode(int) { return nullptr; }

}  // namespace tb::driver
