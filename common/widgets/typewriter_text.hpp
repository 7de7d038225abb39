// Texts that come in over time. Both run in real time: the guide talks while the battle stands still.
#pragma once

#include <string_view>

#include "engine/tween/tween.hpp"

namespace tb {

class Text;

class TypewriterText {
 public:
  TypewriterText() = delete;

  /// Reveals the text letter by letter. Its layout is fixed from the start, so no word jumps to the next
  /// line.
  static Tween DoText(Text& text, std::string_view finalText, float duration);
  static Tween DoCounter(Text& text, int startValue, int endValue, float duration);
};

}  // namespace tb
