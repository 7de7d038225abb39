// Which part of the interface lies under a finger.
#pragma once

#include "engine/input.hpp"
#include "engine/ui/ui_query.hpp"

namespace tb {

struct RaycastUtilities {
  static Touch ScreenPosToPointerData(Vec2 screenPosition) { return {.position = screenPosition}; }
  /// The topmost element that takes a touch there, or null.
  static Node* UIRaycast(const Touch& pointerData) { return UiRaycast(pointerData.position); }
};

}  // namespace tb
