// A box that rays can hit.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  /// How far along the ray it enters the box.
  std::optional<float> Intersect(const Ray& ray) const;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 center{0};
  Vec3 box{1};
};

/// Which layers a ray can hit.
struct LayerFilter {
  static LayerFilter Only(std::string_view layer) { return {layer, true}; }
  static LayerFilter Except(std::string_view layer) { return {layer, false}; }

  std::string_view layer;
  bool only;
};

struct RayHit {
  Node* node;
  Vec3 point;
  float distance;
};

/// The nearest live collider along the ray.
std::optional<RayHit> Raycast(const Ray& ray, LayerFilter filter);

}  // namespace tb
