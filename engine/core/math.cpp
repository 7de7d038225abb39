/*
 * Converts rotations between Euler angles, directions and quaternions, and colours between hex
 * text and channels from 0 to 1. `ToEuler` takes apart the turn order that `FromEuler` builds, so
 * the two must change together. Angles are in degrees on the outside and in radians within.
 */
#include "engine/core/math.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

namespace tb {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // The rightmost turn applies first: roll, then pitch, then yaw.
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the value just past 1, where asin would give NaN.
  const float pitch = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  // Straight up or down, yaw and roll are the same turn: call it yaw.
  if (std::abs(m[2][1]) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-6f;
  // Too short to have a direction, and normalizing it would divide by almost zero.
  if (glm::length(forward) < kTiny) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  const Vec3 side = glm::cross(up, z);
  // When `up` is parallel to `forward` their cross product vanishes, so a fixed side is used.
  const Vec3 x = glm::length(side) < kTiny ? kRight : glm::normalize(side);
  // The second cross product makes a true upright axis, so `up` need not be perpendicular to
  // `forward`.
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  // Parsing must reach the end, so one character that is no hex digit rejects the text.
  if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // Six digits mean opaque: "FF8000" becomes FF8000FF.
  if (text.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  // Values outside 0 to 1 are clamped, and 0.5 gives 80. Alpha is not written, so a colour read
  // back is opaque.
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace tb
