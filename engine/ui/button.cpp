/*
 * Gives tapped controls their look and their on/off state. A change of state sets a gliding sink
 * value and cross-fades a graphic to the state's tint; Affect then turns the sink value into a
 * move and a shrink of what the node passes on. A toggle adds a flag that a tap flips, and shows
 * one of two nodes to match.
 */
#include "engine/ui/button.hpp"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/schema.hpp"

namespace tb {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSinkDepth = 4;
/// A pressed button shrinks by this share, but a wide one by no more than these units.
constexpr float kSinkShrink = 0.06f;
constexpr float kSinkMaxShrink = 20;

}  // namespace

Color ColorBlock::Of(ButtonState state) const {
  switch (state) {
    case ButtonState::Normal:
      return normal;
    case ButtonState::Highlighted:
      return highlighted;
    case ButtonState::Pressed:
      return pressed;
    case ButtonState::Selected:
      return selected;
    case ButtonState::Disabled:
      return disabled;
  }
  return kWhite;
}

void Button::Describe(Schema<Button>& schema) {
  // Takes a pointer to a member of either type, so the fade's length is read the same way as the
  // colours.
  const auto colorField = [](auto ColorBlock::*member) {
    return [member](Button& button, const FieldText& text) { ReadField(text, button.colors.*member); };
  };
  schema.Base<Control>()
      .Field("onClick", &Button::onClick)
      .Field("onPress", &Button::onPress)
      .Field("onRelease", &Button::onRelease)
      .Field("target", &Button::targetGraphic)
      .Field("sink", &Button::sinks)
      .Field("gray", &Button::graysOut)
      .Custom("normalColor", colorField(&ColorBlock::normal))
      .Custom("pressedColor", colorField(&ColorBlock::pressed))
      .Custom("disabledColor", colorField(&ColorBlock::disabled))
      .Custom("fadeDuration", colorField(&ColorBlock::fadeDuration));
}

ButtonState Button::state() const {
  // Tested first, so a button that is disabled while held does not show as pressed.
  if (!interactable()) return ButtonState::Disabled;
  return isPressed() ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::OnEnable() {
  // No glide and no fade here: an enabled button shows its state at once.
  sunk_.GlideTo(0, 0);
  DoStateTransition(state(), true);
}

void Button::OnStateChanged() {
  sunk_.GlideTo(isPressed() ? 1 : 0, kSinkSeconds);
  if (isLive()) DoStateTransition(state(), false);
}

void Button::DoStateTransition(ButtonState state, bool instant) {
  if (Graphic* graphic = targetGraphic ? targetGraphic.get() : node().TryGet<Graphic>()) {
    graphic->CrossFadeTint(colors.Of(state), instant ? 0 : colors.fadeDuration);
  }
}

void Button::Affect(Inherited& inherited) const {
  inherited.gray |= graysOut && !interactable();
  const float sunk = sinks ? sunk_.value() : 0;
  if (sunk == 0) return;
  const Rect rect = node().worldRect();
  // A width of 100 shrinks by the full 0.06, a width of 500 by 20 / 500 = 0.04. The floor of 1
  // keeps an empty rectangle from dividing by zero.
  const float shrink = std::min(kSinkShrink, kSinkMaxShrink / std::max(rect.size().x, 1.f));
  const Mat4 lowered = glm::translate(Mat4(1), Vec3(0, -kSinkDepth * sunk, 0));
  inherited.MoveAbout(Vec3(rect.center(), 0), glm::scale(lowered, Vec3(1 - shrink * sunk)));
}

void Toggle::Describe(Schema<Toggle>& schema) {
  schema.Base<Button>()
      .Field("isOn", &Toggle::isOn_)
      .Field("on", &Toggle::onNode_)
      .Field("off", &Toggle::offNode_)
      .Field("onChange", &Toggle::onChange);
}

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  // Stored first, so that a handler of onChange that sets the same value again returns above.
  isOn_ = on;
  ShowState();
  onChange();
}

void Toggle::OnTap(const Touch& touch) {
  // Switches first, so that onClick already finds the new state.
  SetOn(!isOn_);
  Button::OnTap(touch);
}

void Toggle::ShowState() {
  if (onNode_) onNode_->SetActive(isOn_);
  if (offNode_) offNode_->SetActive(!isOn_);
}

}  // namespace tb
