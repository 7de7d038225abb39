// Screens that have a place in the lobby and in the battle, but no content and no way in.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class GameUICore;
class GameUIProperty;
class Image;
class Text;

class LobbyShell : public LobbyComponent {
 public:
  void Init(LobbyApp& app) { Bind(app); }
  /// Takes the place of the battle, of the lobby's screens and of any other shell.
  void Show();
};

class GameUIResearch : public LobbyShell {};
class GameUIContents : public LobbyShell {};

/// A card for choosing a hero's skill.
class GameUISelectSkill : public Component {
 public:
  static void Describe(Schema<GameUISelectSkill>& schema);

  void Init(GameUICore& core);
  void Click() {}

  Handle<GameUICore> gameCore;
  const GameCharacter* allyData = nullptr;
  Handle<Text> allyName, allyLevel, skillDesc;
  Handle<Image> allyImage;
  Handle<GameUIProperty> property;
};

}  // namespace tb
