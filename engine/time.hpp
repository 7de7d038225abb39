// The frame clock: a fixed step, and game time that follows the time scale.
#pragma once

#include <cstdint>

namespace tb {

class Time {
 public:
  static constexpr int kFrameRate = 30;
  /// Real seconds of one frame.
  static constexpr float kStep = 1.f / kFrameRate;

  /// Game seconds of this frame. A new time scale counts from the next frame on.
  static float delta();
  static float scale();
  static void SetScale(float scale);
  /// Seconds since the engine started.
  static double game();
  static double real();
  static std::int64_t frame();
};

}  // namespace tb
