/*
 * Fits the largest phone-shaped area into the middle of a window and converts between window
 * pixels, whose y runs down, and screen units, whose y runs up.
 */
#include "engine/platform/phone_shape.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.hpp"
#include "engine/screen.hpp"

namespace tb {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 4096;

int Rounded(float value) { return std::max(static_cast<int>(std::lround(value)), 1); }

}  // namespace

PhoneShape::PhoneShape(glm::ivec2 window) {
  const Vec2 room(window);
  // A wide window loses width and a very tall one loses height: 1920x1080 gives 608x1080, since
  // 1080 * 9 / 16 is 607.5.
  size = {Rounded(std::min(room.x, room.y * kWidestAspect)),
          Rounded(std::min(room.y, room.x / kNarrowestAspect))};
  corner = (window - size) / 2;
}

Vec2 PhoneShape::ToScreen(Vec2 pixel) const {
  const Vec2 fromBottomLeft(pixel.x - corner.x, corner.y + size.y - pixel.y);
  return fromBottomLeft * Screen::kWidth / static_cast<float>(size.x);
}

Vec2 PhoneShape::ToPixel(Vec2 screen) const {
  const Vec2 fromBottomLeft = screen * static_cast<float>(size.x) / Screen::kWidth;
  return {corner.x + fromBottomLeft.x, corner.y + size.y - fromBottomLeft.y};
}

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
  const auto sides = Split(text, "x");
  if (sides.size() != 2) return std::nullopt;
  // A side that is no number becomes 0, which the range check then turns away.
  const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
  if (size != glm::clamp(size, kSmallestSide, kLargestSide)) return std::nullopt;
  return size;
}

}  // namespace tb
