// Shows the level that a battle has brought, and the gifts that came with it.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class Text;

class GameUIPopupLevelUp : public Popup {
 public:
  static void Describe(Schema<GameUIPopupLevelUp>& schema);

  void Set();
  void Show() { node().SetActive(true); }
  void ContinueClick();

 private:
  Handle<Text> level;
  Handle<Node> rewardList;
};

}  // namespace tb
