// Turns the finger and the wheel into the presses, taps and drags of controls. The topmost node that takes
// touches is hit, and the nearest control at or above it gets the press. A tap is a press and a release on
// the same control, which stayed usable and saw no drag in between.
#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/control.hpp"

namespace tb {

class TouchRouter : public System {
 public:
  /// How far a finger may slip before it drags.
  static constexpr float kDragThreshold = 20;

  void HandleInput() override;

 private:
  void Begin(const Touch& touch);
  void Move(const Touch& touch);
  void BeginDrag(const Touch& touch);
  void End(const Touch& touch);
  /// Ends, without a tap, the presses of the controls that `which` picks.
  void Release(const Touch& touch, const std::function<bool(const Control&)>& which);
  static void Wheel(Vec2 pointer, float notches);

  Vec2 start_{0};
  /// Until the finger has moved far enough to drag.
  Handle<Node> hit_;
  std::vector<Handle<Control>> pressed_;
  Handle<Control> dragged_;
};

}  // namespace tb
