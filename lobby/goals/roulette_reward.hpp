// The roulette.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class RouletteReward : public Popup {
 public:
  void Open() {}
};

}  // namespace tb
