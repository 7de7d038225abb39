// Asks before an account is deleted.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupAccountDelete : public Popup {};

}  // namespace tb
