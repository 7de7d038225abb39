// A chest of the shop: its offer and its cards.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIPopupChest : public Popup {
 public:
  static constexpr std::array chestGemPrice{30, 400, 1000};

  void Set(Chest) {}
  void SummonSetShow() {}
  Task SummonShowRun() { co_return; }

  bool isLevelUp = false;
};

}  // namespace tb
