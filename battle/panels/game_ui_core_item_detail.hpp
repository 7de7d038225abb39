// A card that describes one equipment item: in full on its own, or in brief inside a hero's details.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;
struct GameItem;

class GameUICoreItemDetail : public Component {
 public:
  static void Describe(Schema<GameUICoreItemDetail>& schema);

  void Init(GameUICore& core);
  void Show(const GameItem& gameItem);
  void Hide() { node().SetActive(false); }
  void HideClick();

 private:
  Handle<GameUICore> gameCore;
  bool isSingle = false;
};

}  // namespace tb
