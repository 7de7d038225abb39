/*
 * Animates a text by turning a tween's progress into whole numbers, used either as a count of
 * visible characters or as the number shown.
 */
#include "common/widgets/typewriter_text.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

/// In UTF-8 every byte but those of the form 10xxxxxx begins a character.
int CharacterCount(std::string_view text) {
  // "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, giving 1.
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

Tween Count(Text& text, int from, int to, float duration, std::function<void(int)> show) {
  // Shows the starting value at once, before the tween's first step.
  show(from);
  // Rounds to the nearest: from 0 to 10, progress 0.26 shows 3.
  auto step = [=](float progress) { show(static_cast<int>(std::lround(std::lerp(from, to, progress)))); };
  return tween::Value(text, 0.f, 1.f, duration, step).RealTime();
}

}  // namespace

Tween TypewriterText::DoText(Text& text, std::string_view finalText, float duration) {
  text.SetText(finalText);
  return Count(text, 0, CharacterCount(finalText), duration,
               [&text](int visible) { text.maxVisibleCharacters = visible; });
}

Tween TypewriterText::DoCounter(Text& text, int startValue, int endValue, float duration) {
  return Count(text, startValue, endValue, duration,
               [&text](int value) { text.SetText(std::to_string(value)); })
      .OnComplete([] { Log::Info("Counter animation complete!"); });
}

}  // namespace tb
