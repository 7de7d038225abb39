// The choice of one ability out of three. The battle stands still until a card is picked.
#pragma once

#include <vector>

#include "engine/scene/node.hpp"

namespace tb {

class BattleApp;
class GameUICore;
struct GameAbility;

/// Shows a card of the row for each ability, with no glow and no recommendation. The pause panel has such a
/// row too.
void AbilityCardsSet(Node& row, const std::vector<const GameAbility*>& abilities);

class GameUICoreAbility : public Component {
 public:
  void Init(GameUICore& core);
  /// Stays shut in a tutorial, after the battle's end, and when no ability is left to offer.
  void Show();
  /// Does not restore the game speed: the pick does.
  void Hide();
  bool IsShow() const { return node().activeSelf(); }
  void ItemHide();

  std::vector<const GameAbility*> abilities;
  bool isSelected = false;

 private:
  Task ShowRun();
  Task RevealCards();
  Task Pick(int index);

  BattleApp* gameManager = nullptr;
  Handle<GameUICore> gameCore;
  Handle<Node> Dimed, title, row0, refresh, message;
};

}  // namespace tb
