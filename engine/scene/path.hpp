// Smooth curves through control points, walked by distance.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

/// What a distance beyond either end of a path means.
enum class PathEnd { Stop, Loop };

class SmoothPath {
 public:
  SmoothPath() = default;
  explicit SmoothPath(const std::vector<Vec3>& controlPoints);

  float length() const { return distances_.back(); }
  Vec3 PointAtDistance(float distance, PathEnd end = PathEnd::Stop) const;
  Vec3 PointAtFraction(float fraction) const { return PointAtDistance(fraction * length()); }
  Vec3 DirectionAtDistance(float distance, PathEnd end = PathEnd::Stop) const;

 private:
  std::vector<Vec3> points_{Vec3(0)};
  std::vector<float> distances_{0.f};
};

/// A path in the scene. Its control points are local to an unscaled node; its answers are in world space.
class BezierPath : public Component {
 public:
  static void Describe(Schema<BezierPath>& schema);

  void SetPoints(const std::vector<Vec3>& controlPoints) { curve_ = SmoothPath(controlPoints); }
  float length() const { return curve_.length(); }
  Vec3 PointAtDistance(float distance, PathEnd end = PathEnd::Stop) const;
  /// Turns +z along the path.
  Quat RotationAtDistance(float distance, PathEnd end = PathEnd::Stop) const;

 private:
  SmoothPath curve_;
};

}  // namespace tb
