// Tweens of widgets. The target, for killing and completing, is the component that is passed.
#pragma once

#include "engine/tween/tween.hpp"

namespace tb {

class CanvasGroup;
class Graphic;
class Slider;

namespace tween {

Tween ColorTo(Graphic& graphic, Color color, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween SliderValue(Slider& slider, float value, float seconds);

}  // namespace tween
}  // namespace tb
