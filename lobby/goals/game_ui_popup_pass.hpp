// The season pass.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupPass : public Popup {
 public:
  void Show() {}
  void DisplayUpdate(bool) {}
};

}  // namespace tb
