// The daily and weekly missions.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupMission : public Popup {
 public:
  void Show() {}
  void DisplayUpdate() {}
  void TabRedDotSet(MissionType, bool) {}
};

}  // namespace tb
