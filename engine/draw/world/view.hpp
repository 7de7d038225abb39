// What one picture of the world is taken with: an orthographic camera and the light.
#pragma once

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/math.hpp"
#include "engine/scene/camera.hpp"
#include "engine/world/light.hpp"

namespace tb {

/// Edges are smoothed with this many samples a pixel.
inline constexpr int kWorldSamples = 4;

struct Sunlight {
  Color color = Light::kDaylight;
  Vec3 direction{0.5f, -0.77f, -0.4f};

  bool operator==(const Sunlight&) const = default;
};

struct WorldView {
  Mat4 toView() const { return glm::mat4_cast(glm::inverse(rotation)) * glm::translate(Mat4(1), -position); }
  /// Multiplies a point of view space into clip space.
  Vec3 clipScale() const { return {1 / halfSize.x, 1 / halfSize.y, -1 / Camera::kDepth}; }

  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec2 halfSize{1};
  Sunlight sun;
};

}  // namespace tb
