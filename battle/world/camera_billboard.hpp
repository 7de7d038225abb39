// Turns a widget in the world to face the camera, once: the camera never turns.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class CameraBillboard : public Component {
 public:
  static void Describe(Schema<CameraBillboard>& schema);
  void Awake() override;

  /// Which axes follow the camera.
  bool BillboardX = true, BillboardY = true, BillboardZ = true;
  float OffsetToCamera = 0;
  Vec3 localStartPosition{0};
};

}  // namespace tb
