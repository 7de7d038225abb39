// The supply chest that an elite enemy leaves behind.
#pragma once

#include "engine/scene/node.hpp"

namespace tb {

class GameUICore;

class GameUICoreChest : public Component {
 public:
  void Init(GameUICore& /*core*/) {}
  void Show(int /*waveIndex*/, Vec3 /*screenPosition*/) {}
  void ShowStop() {}
  bool IsShow() const { return false; }
};

}  // namespace tb
