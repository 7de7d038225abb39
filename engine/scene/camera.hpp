// An orthographic camera. It looks along its node's -z.
#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class Camera : public Component {
 public:
  /// How far it sees, both in front of itself and behind.
  static constexpr float kDepth = 100;

  static void Describe(Schema<Camera>& schema);
  /// The live camera on a node tagged "MainCamera": the one that is drawn through.
  static Camera* Main();

  Vec3 viewDirection() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  /// In screen space, with z = 0.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  void OnEnable() override;

  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  Color background = kBlack;

 private:
  float ScreenUnitsPerWorldUnit() const;
};

}  // namespace tb
