// The spinner that shows while the game waits.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

/// One clockwise turn a second, whatever the time scale.
class LoadingRotateAlways : public Component {
 public:
  void Start() override {
    tween::Spin(node(), Vec3(0), Vec3(0, 0, -360), 1).Ease(Ease::Linear).Loops(kForever).RealTime();
  }
};

}  // namespace tb
