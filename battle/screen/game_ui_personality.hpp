// The icon of a hero's personality: one child for each, named after it.
#pragma once

#include "common/game_enums.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class GameUIPersonality : public Component {
 public:
  void SetPersonality(GamePersonality personality) { node().ShowOnlyChild(NameOf(personality)); }
};

}  // namespace tb
