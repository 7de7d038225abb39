// The icon of a hero's element.
#pragma once

#include "common/game_enums.hpp"
#include "engine/scene/node.hpp"

namespace tb {

/// Its children are named after the elements.
class GameUIProperty : public Component {
 public:
  void SetProperty(GameProperty property) { node().ShowOnlyChild(NameOf(property)); }
};

}  // namespace tb
