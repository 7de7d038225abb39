// A widget that a finger can use. It takes touches over its node's rectangle, with or without an image.
#pragma once

#include <vector>

#include "engine/input.hpp"
#include "engine/scene/action.hpp"
#include "engine/ui/widget.hpp"

namespace tb {

class Control : public Widget {
 public:
  static void Describe(Schema<Control>& schema);

  /// One that is not interactable does nothing, but still keeps touches from what lies behind it.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  virtual bool isUsable() const { return isLive() && interactable_; }
  bool isPressed() const { return pressed_; }
  /// Every action that it can call, bound or not.
  virtual std::vector<const Action*> actions() const { return {}; }

  bool TakesTouchAt(Vec2 screenPoint) const override { return Covers(screenPoint, touchMargin); }
  void OnDisable() override;

  /// Takes touches this far outside its rectangle.
  float touchMargin = 0;

 protected:
  /// `interactable` or `isPressed` has changed.
  virtual void OnStateChanged() {}

  /// Every press is followed by a release, however it ends; a tap comes after that.
  virtual void OnPress(const Touch& /*touch*/) {}
  virtual void OnRelease(const Touch& /*touch*/) {}
  virtual void OnTap(const Touch& /*touch*/) {}
  /// A touch began on it or on anything inside it.
  virtual void OnTouchInside() {}

  /// A drag goes to the nearest control that wants it, and ends the press of any other.
  virtual bool WantsDrag(Axis /*mainDirection*/) const { return false; }
  virtual void OnDragBegin(const Touch& /*touch*/) {}
  virtual void OnDrag(const Touch& /*touch*/) {}
  virtual void OnDragEnd(const Touch& /*touch*/) {}
  /// False hands the wheel on to the controls above.
  virtual bool OnWheel(float /*notches*/) { return false; }

 private:
  friend class TouchRouter;
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace tb
