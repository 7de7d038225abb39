// Screen space: 1000 units wide whatever the window's pixels, with y up from the bottom left.
#pragma once

#include "engine/core/math.hpp"

namespace tb {

class Screen {
 public:
  static constexpr float kWidth = 1000;

  static float height();
  static Vec2 size() { return {kWidth, height()}; }
  /// Width over height.
  static float aspect();
  /// What notches and system bars leave free.
  static Rect safeArea();
};

}  // namespace tb
