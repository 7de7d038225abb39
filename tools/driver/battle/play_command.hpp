// Plays a battle by touches alone.
#pragma once

#include "tools/driver/battle/state.hpp"

namespace tb::driver {

/// One act of a player who only does what the battle waits for: resumes it, follows the tutorial's hand, or
/// answers a panel.
void AnswerBattle(Driver& driver, GameUICore& battle);

}  // namespace tb::driver
