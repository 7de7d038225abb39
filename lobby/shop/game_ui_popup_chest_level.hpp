// The chest levels.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupChestLevel : public Popup {
 public:
  void Set(bool) {}
};

}  // namespace tb
