/*
 * Builds each tween from a getter and a setter that hold the target by reference; To does the
 * rest.
 */
#include "engine/ui/ui_tween.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"

namespace tb::tween {
namespace {

/// The field lives as long as the target, and so longer than the tween.
template <class T>
Tween FieldTo(const Tracked& target, T& field, T to, float seconds) {
  return To(
      target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  return FieldTo(graphic, graphic.color, color, seconds);
}

// Writes the alpha alone, so the other channels can change meanwhile.
Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return FieldTo(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return FieldTo(group, group.alpha, alpha, seconds);
}

Tween SliderValue(Slider& slider, float value, float seconds) {
  // Goes through SetValue rather than a field, so each step is handled like any other change of
  // the value.
  return To(
      slider, [&slider] { return slider.value(); }, [&slider](float at) { slider.SetValue(at); }, value,
      seconds);
}

}  // namespace tb::tween
