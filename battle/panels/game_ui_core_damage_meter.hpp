// The deck's heroes, ranked by the damage that they have dealt in this battle.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;

class GameUICoreDamageMeter : public Component {
 public:
  void Init(GameUICore& /*core*/) {}
  void Reset() {}
  void AddDamage(int /*heroId*/, float /*damage*/) {}
};

}  // namespace tb
