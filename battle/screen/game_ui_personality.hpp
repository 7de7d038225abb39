// A badge for a hero's nature. It holds one picture for each personality, under that one's name.
#pragma once

#include "common/game_enums.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class GameUIPersonality : public Component {
 public:
  void SetPersonality(GamePersonality personality) { node().ShowOnlyChild(NameOf(personality)); }
};

}  // namespace tb
