// The shop.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIShop : public LobbyComponent {
 public:
  void Init(LobbyApp& app) { Bind(app); }
  void Show() { gameManager->ScreenShow(node()); }
  bool IsShow() const { return node().activeSelf(); }
  void FreeGemUpdate() {}
  void GoldUpdate() {}
};

}  // namespace tb
