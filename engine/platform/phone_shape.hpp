// The phone's screen inside a window of any shape.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace tb {

// Width over height.
inline constexpr float kNarrowestAspect = 9.0f / 21;
inline constexpr float kWidestAspect = 9.0f / 16;

/// The window's pixels that the game is shown on: as many as a phone's shape allows, in the middle.
struct PhoneShape {
  explicit PhoneShape(glm::ivec2 window);

  float aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
  /// Between the window's pixels, from its top left, and screen space.
  Vec2 ToScreen(Vec2 pixel) const;
  Vec2 ToPixel(Vec2 screen) const;

  glm::ivec2 size;
  glm::ivec2 corner;
};

/// Reads "540x960". None for anything else, and for a size that no window has.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace tb
