/*
 * Names the easing curves a tween can follow and declares the function that evaluates one. The
 * names stand in the enumerators' order, so a new curve goes into both lists at the same place.
 */
#pragma once

#include "engine/core/enum_names.hpp"

namespace tb {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InOutCubic,
  OutQuart,
  InSine,
  OutSine,
  InOutSine,
  OutExpo,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic
};
constexpr auto EnumNames(Ease) {
  return Names("Linear", "InQuad", "OutQuad", "InOutQuad", "OutCubic", "InOutCubic", "OutQuart", "InSine",
               "OutSine", "InOutSine", "OutExpo", "OutCirc", "InBack", "OutBack", "InOutBack", "OutBounce",
               "OutElastic");
}

/// Maps time from 0 to 1 onto progress from 0 to 1.
float Evaluate(Ease ease, float t);

}  // namespace tb
