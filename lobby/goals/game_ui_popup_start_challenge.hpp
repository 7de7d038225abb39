// The start challenge.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupStartChallenge : public Popup {
 public:
  void Show() {}
  void DisplayUpdate() {}
  void TabRedDotSet(StartChallengeType, bool) {}
};

}  // namespace tb
