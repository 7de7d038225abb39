// Small things that many screens do to their nodes.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/scene/node.hpp"

namespace tb {

struct TransformExtensions {
  /// Shows or hides a control's notification dot.
  static void RedDotActive(Node& transform, bool active) { transform.At("GameUIRedDot").SetActive(active); }
};

struct ObjectExtensions {
  /// False for a handle that never named anything.
  template <class T>
  static bool IsDestroyed(const Handle<T>& object) {
    return object.isExpired();
  }
};

}  // namespace tb
