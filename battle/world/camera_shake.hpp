// Shakes the main camera when anything in the game asks for it. The battle world carries the only one: two
// would finish each other's shakes.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class CameraShake : public Component {
 public:
  static void Describe(Schema<CameraShake>& schema);
  /// Shakes do not add up: one that is running plays out alone.
  static void Invoke();

  void OnEnable() override;
  void OnDisable() override;

  float _time = 0.2f;
  bool _isShaking = false;

 private:
  static Signal<>& Shake();
  void ShakeCamera();
};

}  // namespace tb
