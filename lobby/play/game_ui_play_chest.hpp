// One chest of the strip. A tap opens one that has been earned, and shows what any other will hold.
#pragma once

#include <string>

#include "lobby/lobby_component.hpp"

namespace tb {

class Image;
class Text;

class GameUIPlayChest : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIPlayChest>& schema);

  void Init(GameUIPlay& screen);
  void ScrollCellIndex(int index);
  void Click();
  ChestStatus ChestStatusGet() const { return chestStatus; }
  /// Its preview belongs to the popup manager, so it has nothing of its own to close.
  void HidePopup() {}

 private:
  void Claim(std::vector<RewardsParam> rewards);

  Handle<GameUIPlay> gameUIPlay;
  Handle<Text> wave;
  Handle<Image> chestIcon;
  Handle<Node> chestFx, check;
  ChestStatus chestStatus = ChestStatus::CannotGet;
  std::string chestId;
  int chestStage = 0;
  int chestIndex = 0;
};

}  // namespace tb
