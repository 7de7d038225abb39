/*
 * Each HandleInput sends the wheel straight to the controls under the pointer and takes a touch
 * through Begin, Move and End. hit_ marks a touch that may still become a drag, pressed_ holds the
 * controls that are down, and dragged_ the one that follows the finger. Callbacks can change what
 * is usable, so that is asked again before later calls.
 */
#include "engine/ui/touch_router.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/ui_query.hpp"

namespace tb {
namespace {

/// The usable controls at and above the node, the nearest first.
std::vector<Handle<Control>> ControlsFrom(const Node* node) {
  std::vector<Handle<Control>> controls;
  for (; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (control && control->isUsable()) controls.emplace_back(control);
    }
  }
  return controls;
}

}  // namespace

void TouchRouter::HandleInput() {
  const Input& input = Engine::Current().input();
  if (input.wheel() != 0) Guarded("wheel", [&] { Wheel(input.pointer(), input.wheel()); });
  if (!input.touch()) return;
  const Touch touch = *input.touch();
  Guarded("touch", [&] {
    if (touch.phase == TouchPhase::Began) return Begin(touch);
    // Hiding or disabling a control takes the press from it.
    Release(touch, [](const Control& control) { return !control.isPressed(); });
    // An Ended touch is moved first too, so a last jump past the threshold can still become a drag
    // instead of a tap.
    if (touch.phase != TouchPhase::Canceled) Move(touch);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) End(touch);
  });
}

void TouchRouter::Begin(const Touch& touch) {
  // Closes whatever an earlier touch left pressed or dragged, without a tap.
  End({.phase = TouchPhase::Canceled, .position = touch.position});
  start_ = touch.position;
  hit_ = UiRaycast(touch.position);
  if (!hit_) return;
  const Node* receiver = ControlNodeOf(*hit_);
  for (const Handle<Control>& control : ControlsFrom(hit_.get())) {
    control->OnTouchInside();
    // Controls above the receiver learn of the touch but are not pressed. Usability is asked again
    // because OnTouchInside may have changed it.
    if (&control->node() != receiver || !control->isUsable()) continue;
    pressed_.push_back(control);
    control->SetPressed(true);
    control->OnPress(touch);
  }
}

void TouchRouter::Move(const Touch& touch) {
  // BeginDrag empties hit_, so the direction is judged once per touch: a slip of (15, 14), about
  // 20.5 long, is horizontal, and a tie is vertical.
  if (hit_ && glm::distance(touch.position, start_) > kDragThreshold) BeginDrag(touch);
  if (!dragged_) return;
  if (dragged_->isUsable()) return dragged_->OnDrag(touch);
  std::exchange(dragged_, nullptr)->OnDragEnd(touch);
}

void TouchRouter::BeginDrag(const Touch& touch) {
  const Vec2 moved = glm::abs(touch.position - start_);
  const Axis direction = moved.x > moved.y ? Axis::Horizontal : Axis::Vertical;
  for (const Handle<Control>& control : ControlsFrom(std::exchange(hit_, nullptr).get())) {
    if (!control->WantsDrag(direction)) continue;
    Release(touch, [&](const Control& other) { return &other.node() != &control->node(); });
    dragged_ = control;
    // Starts where the finger was before this movement; Move then passes the whole step to OnDrag.
    control->OnDragBegin({.phase = TouchPhase::Moved, .position = touch.position - touch.delta});
    return;
  }
}

void TouchRouter::End(const Touch& touch) {
  hit_ = nullptr;
  // Gathered before Release empties pressed_ and called after it, so a control sees OnRelease
  // before OnTap.
  std::vector<Handle<Control>> tapped;
  if (touch.phase == TouchPhase::Ended && !dragged_ && !pressed_.empty()) {
    Node* hit = UiRaycast(touch.position);
    const Node* receiver = hit ? ControlNodeOf(*hit) : nullptr;
    for (const Handle<Control>& control : pressed_) {
      if (&control->node() == receiver) tapped.push_back(control);
    }
  }
  if (const Handle<Control> dragged = std::exchange(dragged_, nullptr)) dragged->OnDragEnd(touch);
  Release(touch, [](const Control&) { return true; });
  for (const Handle<Control>& control : tapped) {
    if (control->isUsable()) control->OnTap(touch);
  }
}

void TouchRouter::Release(const Touch& touch, const std::function<bool(const Control&)>& which) {
  // Taken out of pressed_ before the callbacks run, as those may change the list. Dead handles are
  // dropped without a call.
  std::vector<Handle<Control>> released;
  std::erase_if(pressed_, [&](const Handle<Control>& control) {
    if (control && !which(*control)) return false;
    if (control) released.push_back(control);
    return true;
  });
  for (const Handle<Control>& control : released) {
    control->SetPressed(false);
    control->OnRelease(touch);
  }
}

void TouchRouter::Wheel(Vec2 pointer, float notches) {
  for (const Handle<Control>& control : ControlsFrom(UiRaycast(pointer))) {
    if (control->OnWheel(notches)) return;
  }
}

}  // namespace tb
