// Makes a readable record a possible one, so that no rule and no screen has to doubt what it finds there.
#pragma once

#include "player/player_data.hpp"

namespace tb {

class PlayerApp;

/// Brings every member into the range that play can reach, going by the loaded design tables. A record that
/// the game wrote itself is left as it is. Answers whether anything changed.
bool RepairRecord(PlayerDataSafe& record, PlayerApp& app);

}  // namespace tb
