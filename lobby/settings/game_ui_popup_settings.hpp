// The settings.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupSettings : public Popup {
 public:
  void Show() {}
};

}  // namespace tb
