// The mailbox.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupMail : public Popup {
 public:
  void Show() {}
};

}  // namespace tb
