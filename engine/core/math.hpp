// Vectors, rotations, colours and rectangles. World space is right-handed with y up; forward is +z.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Angles in degrees, applied as roll about z, then pitch about x, then yaw about y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
  static std::optional<Color> FromHex(std::string_view text);
  /// "RRGGBB".
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Not clamped, so that an overshooting ease overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

struct Rect {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;
};

}  // namespace tb
