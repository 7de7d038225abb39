// A hero's entry in a list on the battle screen. No screen has such a list at present.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;
class GameWorld;
class Image;
class Text;
struct GameCharacter;

class GameUICoreAlly : public Component {
 public:
  static void Describe(Schema<GameUICoreAlly>& schema);

  /// Leaves it hidden.
  void Init(GameUICore& core);
  /// The entry only informs.
  void Click() {}

  Handle<GameUICore> gameCore;
  Handle<GameWorld> gameWorld;
  const GameCharacter* allyData = nullptr;
  Handle<Text> heroName, level;
  Handle<Image> character;
};

}  // namespace tb
