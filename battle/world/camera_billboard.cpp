#include "battle/world/camera_billboard.hpp"

#include "engine/assets/schema.hpp"
#include "engine/scene/camera.hpp"

namespace tb {

void CameraBillboard::Describe(Schema<CameraBillboard>& schema) {
  schema.Field("BillboardX", &CameraBillboard::BillboardX)
      .Field("BillboardY", &CameraBillboard::BillboardY)
      .Field("BillboardZ", &CameraBillboard::BillboardZ)
      .Field("OffsetToCamera", &CameraBillboard::OffsetToCamera);
}

void CameraBillboard::Awake() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  localStartPosition = node().localPosition();

  // A camera looks along its -z, so with the camera's own rotation the widget's front points back at it.
  Quat facing = camera->node().rotation();
  if (!BillboardX || !BillboardY || !BillboardZ) {
    facing = FromEuler(ToEuler(facing) * Vec3(BillboardX, BillboardY, BillboardZ));
  }
  node().SetRotation(facing);
  node().SetPosition(node().position() + node().forward() * OffsetToCamera);
}

}  // namespace tb
