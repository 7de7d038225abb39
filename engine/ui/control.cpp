/*
 * Keeps a control's interactable and pressed flags, and tells subclasses through OnStateChanged
 * when a setter really changes one.
 */
#include "engine/ui/control.hpp"

#include "engine/assets/schema.hpp"

namespace tb {

void Control::Describe(Schema<Control>& schema) {
  schema.Field("interactable", &Control::interactable_).Field("touchMargin", &Control::touchMargin);
}

void Control::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  // Cleared before the hook runs, so OnStateChanged finds no press, whichever way the switch went.
  pressed_ = false;
  OnStateChanged();
}

void Control::OnDisable() { pressed_ = false; }

void Control::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  OnStateChanged();
}

}  // namespace tb
