// Leafs through the chest levels and the extra cards that each one puts into the chests.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class Button;
class Text;

class GameUIPopupChestLevel : public Popup {
 public:
  static void Describe(Schema<GameUIPopupChestLevel>& schema);

  /// Turns to the player's own level.
  void Set(bool isLevelUp);
  void ChestLevelPopupOpen() { node().SetActive(true); }
  void ChestLevelPopupClose();
  void LeftClick();
  void RightClick();
  void DisplayUpdate();

 private:
  Handle<Button> leftButton, rightButton;
  Handle<Text> levelText;
  Handle<Text> bronzeNormalText, bronzeEliteText, silverEliteText, silverEpicText, goldEliteText,
      goldEpicText;
  Handle<Node> levelUp;
  int level = 1;
};

}  // namespace tb
