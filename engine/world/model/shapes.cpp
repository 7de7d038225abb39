/*
 * Turns one primitive into a mesh in its own space. A switch on the shape picks a builder, which
 * prepares a profile, outline or spine, hands it to a generator in `solid`, and often bends or
 * scales the result with Reshape. The side counts come from the primitive's size, its transform's
 * scale and the fineness. Roughness is added last, to the finished points.
 */
#include "engine/world/model/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/path.hpp"

namespace tb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The same for the same place, so that a rock looks alike in every run.
Vec3 Jitter(Vec3 place) {
  // Three different dot products feed three sines, so the axes move independently. The fraction
  // lies in 0 to 1 and is stretched to -1 to 1.
  const Vec3 mixed(glm::dot(place, {12.9f, 78.2f, 37.7f}), glm::dot(place, {39.3f, 11.1f, 83.2f}),
                   glm::dot(place, {73.2f, 52.7f, 9.2f}));
  return glm::fract(Vec3(std::sin(mixed.x + 1), std::sin(mixed.y + 2), std::sin(mixed.z + 3)) * 43.7f) * 2.f -
         1.f;
}

/// Continues a profile along a circle, from one latitude to another.
void AddArc(std::vector<Vec2>& profile, Vec2 centre, float radius, float from, float to, int steps) {
  // Both ends are included, so `steps` bands give `steps` + 1 points. `steps` must not be 0.
  for (int i = 0; i <= steps; ++i) {
    const float latitude = Lerp(from, to, static_cast<float>(i) / steps);
    profile.push_back(centre + radius * Vec2(std::cos(latitude), std::sin(latitude)));
  }
}

// Moves positions only; triangles and blends stay as the generator left them. `move` must not
// mirror, or the faces would turn inside out.
Solid Reshape(Solid solid, const auto& move) {
  for (auto& point : solid.points) point.position = move(point.position);
  return solid;
}

class Shaper {
 public:
  Shaper(const Primitive& primitive, float fineness)
      : p_(primitive), fineness_(fineness * primitive.finish.detail) {
    // The longest column of the transform is its largest stretch, so a small primitive that is
    // scaled up still gets enough sides.
    for (int axis = 0; axis < 3; ++axis) scale_ = std::max(scale_, glm::length(Vec3(p_.transform[axis])));
  }

  Solid Build() const {
    using enum ModelShape;
    const Vec3 half = p_.size / 2.f;
    switch (p_.shape) {
      case Box:
        return Reshape(solid::Box(p_.size, p_.round), [&](Vec3 v) {
          // The height runs from 0 at the bottom to 1 at the top. With a `top` of 0.5, the middle
          // is 0.75 times as wide as the base.
          const float taper = Lerp(1.f, p_.top, v.y / p_.size.y + 0.5f);
          return v * Vec3(taper, 1, taper);
        });
      case Sphere:
        return BuildSphere();
      case Cylinder:
        return BuildCylinder();
      case Cone:
        return Turn({{half.x, -half.y}, {0, half.y}});
      case Capsule:
        return BuildCapsule();
      case Torus:
        return BuildTorus();
      case Wedge:
        return solid::Plate(std::array<Vec2, 3>{{{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}},
                            p_.size.z);
      case Disc:
        // The generator's disc stands upright with a diameter of 1. Swapping y for -z lays it down
        // facing up, and the size stretches it into an oval.
        return Reshape(solid::Disc(Sides(std::max(half.x, half.z) * 2), p_.hole),
                       [&](Vec3 v) { return Vec3(v.x * p_.size.x, 0, -v.y * p_.size.z); });
      case Lathe:
        return Turn(Outline());
      case Plate:
        return solid::Plate(Outline(), p_.depth);
      case Tube:
        return BuildTube();
      case Ribbon:
        return solid::Ribbon(Spine(), p_.widths[0], Sides(p_.widths[0]) / 2);
      case Spot:
        return BuildSpot();
    }
    return {};
  }

 private:
  /// The square root keeps the gap between a circle and its polygon the same at every size.
  int Sides(float radius) const {
    // A count given by the model is taken as it is, past both the fineness and the limits below.
    if (p_.sides > 0) return p_.sides;
    // At scale and fineness 1, a radius of 0.5 gives 13 sides and a radius of 2 gives 24.
    return std::clamp(static_cast<int>((2 + 16 * std::sqrt(std::abs(radius) * scale_)) * fineness_), 4, 96);
  }

  /// The points, or a curve through them.
  std::vector<Vec3> Spine() const {
    if (!p_.smooth) return p_.points;
    const SmoothPath path(p_.points);
    const float perStretch = p_.shape == ModelShape::Ribbon ? 8 : 1.7f;
    // Five points at fineness 1 make 32 steps for a ribbon, but 7 for the other shapes (6.8
    // rounded up).
    const int steps =
        std::max(2, static_cast<int>(std::ceil((p_.points.size() - 1) * perStretch * fineness_)));
    std::vector<Vec3> spine;
    for (int i = 0; i <= steps; ++i) spine.push_back(path.PointAtFraction(static_cast<float>(i) / steps));
    return spine;
  }

  std::vector<Vec2> Outline() const {
    const auto spine = Spine();
    return {spine.begin(), spine.end()};
  }

  // Revolves a profile of radius and height, which must not be empty. The radii are measured along
  // x, so z is scaled afterwards to make the plan an oval where the two sizes differ.
  Solid Turn(const std::vector<Vec2>& profile, bool closed = false) const {
    const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    return Reshape(solid::Lathe(profile, Sides(widest), closed),
                   [&](Vec3 v) { return v * Vec3(1, 1, p_.size.z / p_.size.x); });
  }

  Solid BuildSphere() const {
    const int sides = Sides((p_.size.x + p_.size.y + p_.size.z) / 6);
    // `cut` is the share of the height taken off the bottom, within 0 to 1: 0 starts at the south
    // pole, 0.5 at the equator. The lathe closes the opening with a flat base. Bands shrink with
    // the arc that is left: 13 sides give 7 bands for a whole sphere and 4 for half.
    const float from = std::asin(2 * p_.cut - 1);
    const int steps = std::max(2, static_cast<int>(std::round((kPi / 2 - from) / kPi * sides * 0.56f)));
    std::vector<Vec2> profile;
    AddArc(profile, Vec2(0), 0.5f, from, kPi / 2, steps);
    return Reshape(solid::Lathe(profile, sides), [&](Vec3 v) { return v * p_.size; });
  }

  Solid BuildCylinder() const {
    const float bottom = p_.size.x / 2, top = bottom * p_.top, y = p_.size.y / 2;
    // The limit keeps the bevels from crossing the axis or each other. A `top` of 0 leaves no
    // bevel and makes a cone.
    const float bevel = std::min({p_.round, bottom, top, y * 0.95f});
    if (bevel <= 0) return Turn({{bottom, -y}, {top, y}});
    return Turn({{bottom - bevel, -y}, {bottom, bevel - y}, {top, y - bevel}, {top - bevel, y}});
  }

  Solid BuildCapsule() const {
    // The two arcs are set apart by twice `straight`, and joining their facing ends makes the
    // wall. When the height is no more than the width, the minimum leaves almost a sphere as tall
    // as it is wide.
    const float radius = p_.size.x / 2, straight = std::max(p_.size.y / 2 - radius, 0.001f);
    const int steps = std::max(2, Sides(radius) / 4);
    std::vector<Vec2> profile;
    AddArc(profile, {0, -straight}, radius, -kPi / 2, 0, steps);
    AddArc(profile, {0, straight}, radius, 0, kPi / 2, steps);
    return Turn(profile);
  }

  Solid BuildTorus() const {
    const float radius = p_.size.y / 2;
    std::vector<Vec2> profile;
    // The centre sits one tube radius inside the rim, so the outside measures size.x. A width of 1
    // and a height of 0.2 put a tube of radius 0.1 at 0.4 from the axis.
    AddArc(profile, {p_.size.x / 2 - radius, 0}, radius, 0, 2 * kPi,
           std::min(Sides(radius), static_cast<int>(4 + 2 * fineness_)));
    // A full turn ends on its first point. The closed profile joins back to that point instead.
    profile.pop_back();
    return Turn(profile, true);
  }

  Solid BuildTube() const {
    const auto spine = Spine();
    std::vector<float> widths;
    for (size_t i = 0; i < spine.size(); ++i) {
      // Spreads the given widths evenly over the spine's points, of which there must be at least
      // two. Three widths over five points fall at 0, 0.5, 1, 1.5 and 2, so the second point takes
      // the mean of the first two widths. The last one has no successor, hence the min.
      const float place = static_cast<float>(i * (p_.widths.size() - 1)) / (spine.size() - 1);
      const size_t key = static_cast<size_t>(place);
      widths.push_back(Lerp(p_.widths[key], p_.widths[std::min(key + 1, p_.widths.size() - 1)], place - key));
    }
    return solid::Tube(spine, widths, Sides(std::ranges::max(widths) / 2));
  }

  /// A spot before it is wrapped round its sphere: an oval, a polygon or a stroke.
  Solid FlatSpot() const {
    if (p_.points.empty()) {
      return Reshape(solid::Disc(Sides(std::max(p_.size.x, p_.size.y)), p_.hole),
                     [&](Vec3 v) { return Vec3(v.x, std::min(v.y, 0.5f - p_.cut), 0); });
    }
    if (p_.widths.empty()) return solid::Sheet(Outline());
    std::vector<Vec3> level;
    // A ribbon takes y as up, so the stroke is laid on the ground to be built and then stood up
    // again.
    for (const Vec2 point : Outline()) level.emplace_back(point.x, 0, -point.y);
    return Reshape(solid::Ribbon(level, p_.widths[0], std::max(2, static_cast<int>(2 * fineness_))),
                   [](Vec3 v) { return Vec3(v.x, -v.z, 0); });
  }

  Solid BuildSpot() const {
    // Paint floats a little, and each coat a little more. Long edges are split until they sag less than that.
    constexpr float kFirstCoat = 0.014f, kEachCoat = 0.004f, kLongestEdge = 0.36f;
    constexpr int kMostSplits = 3;
    const auto& paint = p_.paint;
    const float radius = (paint.radii.x + paint.radii.y + paint.radii.z) / 3;
    const Quat roll = FromEuler({0, 0, paint.roll}), aim = FromEuler({-paint.on.y, paint.on.x, 0});
    // Size comes first, then roll, then offset, so the offset isn't turned by the roll. Dividing
    // by the mean radius turns lengths into angles in radians.
    Solid spot =
        Reshape(FlatSpot(), [&](Vec3 v) { return (roll * (v * p_.size) + Vec3(paint.offset, 0)) / radius; });

    float longest = 0;
    for (const auto& corners : spot.triangles) {
      for (int i = 0; i < 3; ++i) {
        longest = std::max(longest, glm::distance(spot.points[corners[i]].position,
                                                  spot.points[corners[(i + 1) % 3]].position));
      }
    }
    // Splitting happens while the spot is flat, so the new points are wrapped onto the sphere too.
    // At fineness 1, a longest edge of 1.2 needs two splits: 0.6, then 0.3.
    for (int splits = 0; longest * fineness_ > kLongestEdge && splits < kMostSplits; ++splits, longest /= 2) {
      solid::Subdivide(spot);
    }
    const Vec3 radii = paint.radii * (1 + kFirstCoat + kEachCoat * paint.layer);
    return Reshape(std::move(spot), [&](Vec3 v) {
      // Distance from the middle becomes the angle away from the aimed direction. The minimum
      // avoids dividing zero by zero at the middle itself.
      const float arc = std::max(glm::length(v), 1e-5f);
      return radii * (aim * (v * (std::sin(arc) / arc) + kForward * std::cos(arc)));
    });
  }

  const Primitive& p_;
  float fineness_;
  float scale_ = 0;
};

}  // namespace

Solid BuildSolid(const Primitive& primitive, float fineness) {
  Solid solid = Shaper(primitive, fineness).Build();
  if (primitive.rough <= 0) return solid;
  // Flat shapes are roughened sideways only, so they stay level.
  const bool level = primitive.shape == ModelShape::Disc || primitive.shape == ModelShape::Ribbon;
  const Vec3 reach = primitive.rough * Vec3(1, level ? 0 : 1, 1);
  // Adding the primitive's position gives equal shapes in different places different bumps. Points
  // that coincide move together, so no cracks open.
  return Reshape(std::move(solid),
                 [&](Vec3 v) { return v + reach * Jitter(v + Vec3(primitive.transform[3])); });
}

}  // namespace tb
