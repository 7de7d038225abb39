// A card that describes one equipment item.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;
struct GameItem;

class GameUICoreItemDetail : public Component {
 public:
  void Init(GameUICore& /*core*/) {}
  void Show(const GameItem& /*gameItem*/) {}
  void Hide() {}
};

}  // namespace tb
