/*
 * Finds the nearest box that a ray hits. Colliders join a shared list in OnEnable and leave it in
 * OnDisable, and Raycast tests those on it that pass the layer filter.
 */
#include "engine/scene/collider.hpp"

#include <algorithm>
#include <limits>

#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

struct LiveColliders : System {
  std::vector<Collider*> list;
};

std::vector<Collider*>& Live() { return Engine::Current().system<LiveColliders>().list; }

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("center", &Collider::center).Field("box", &Collider::box);
}

void Collider::OnEnable() { Live().push_back(this); }

void Collider::OnDisable() { std::erase(Live(), this); }

std::optional<float> Collider::Intersect(const Ray& ray) const {
  const glm::mat3 toLocal = glm::inverse(glm::mat3(node().worldMatrix()));
  const Vec3 origin = toLocal * (ray.origin - node().position()) - center;
  // Not normalised, so that the distance still counts in the world ray's direction, even on a
  // scaled node.
  const Vec3 direction = toLocal * ray.direction;

  // The stretch of the ray that lies between each pair of faces.
  float enter = 0, leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float half = box[axis] / 2;
    // Too small to divide by: the ray runs along these faces, and either stays between them or
    // misses.
    if (!std::isnormal(direction[axis])) {
      if (!(std::abs(origin[axis]) <= half)) return std::nullopt;
      continue;
    }
    // With a side of 2, an origin at -5 and a direction of 1, these are 4 and 6.
    const float a = (-half - origin[axis]) / direction[axis], b = (half - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // A ray from inside enters at 0. A box behind the ray has leave below 0, so it is a miss.
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RayHit> Raycast(const Ray& ray, LayerFilter filter) {
  std::optional<RayHit> nearest;
  for (const Collider* collider : Live()) {
    if ((collider->node().layer == filter.layer) != filter.only) continue;
    const std::optional<float> distance = collider->Intersect(ray);
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RayHit{&collider->node(), ray.origin + ray.direction * *distance, *distance};
    }
  }
  return nearest;
}

}  // namespace tb
