#include "engine/scene/path.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/schema.hpp"

namespace tb {
namespace {

constexpr int kSamplesPerSpan = 12;
/// Half the stretch over which a direction is measured, so that it turns evenly from sample to sample.
constexpr float kDirectionReach = 0.15f;

/// The curve's direction at a control point: from the one before it to the one after. The longer leg weighs
/// more, so a straight run stays straight up to its corner.
Vec3 Tangent(Vec3 before, Vec3 after) { return before == after ? Vec3(0) : glm::normalize(after - before); }

float Wrap(float distance, float length, PathEnd end) {
  if (end == PathEnd::Loop && length > 0) distance -= length * std::floor(distance / length);
  return std::clamp(distance, 0.f, length);
}

}  // namespace

SmoothPath::SmoothPath(const std::vector<Vec3>& controlPoints) {
  if (controlPoints.empty()) return;
  const int last = static_cast<int>(controlPoints.size()) - 1;
  const auto point = [&](int i) { return controlPoints[std::clamp(i, 0, last)]; };
  points_ = {point(0)};
  for (int i = 0; i < last; ++i) {
    // One cubic Bezier span from each control point to the next.
    const Vec3 from = point(i), to = point(i + 1);
    const float arm = glm::distance(from, to) / 3;
    const Vec3 leave = from + Tangent(point(i - 1), to) * arm;
    const Vec3 arrive = to - Tangent(from, point(i + 2)) * arm;
    for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerSpan, u = 1 - t;
      const Vec3 next = u * u * u * from + 3 * u * u * t * leave + 3 * u * t * t * arrive + t * t * t * to;
      distances_.push_back(distances_.back() + glm::distance(points_.back(), next));
      points_.push_back(next);
    }
  }
}

Vec3 SmoothPath::PointAtDistance(float distance, PathEnd end) const {
  distance = Wrap(distance, length(), end);
  const auto after =
      static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
  if (after >= points_.size()) return points_.back();
  const float t = (distance - distances_[after - 1]) / (distances_[after] - distances_[after - 1]);
  return Lerp(points_[after - 1], points_[after], t);
}

Vec3 SmoothPath::DirectionAtDistance(float distance, PathEnd end) const {
  distance = Wrap(distance, length(), end);
  const Vec3 run = PointAtDistance(distance + kDirectionReach) - PointAtDistance(distance - kDirectionReach);
  return glm::length(run) > 0 ? glm::normalize(run) : kForward;
}

void BezierPath::Describe(Schema<BezierPath>& schema) { schema.Field("points", &BezierPath::SetPoints); }

Vec3 BezierPath::PointAtDistance(float distance, PathEnd end) const {
  return node().ToWorld(curve_.PointAtDistance(distance, end));
}

Quat BezierPath::RotationAtDistance(float distance, PathEnd end) const {
  return LookRotation(node().rotation() * curve_.DirectionAtDistance(distance, end));
}

}  // namespace tb
