// Controls that are tapped. They sink under the finger and turn grey when they cannot be used.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/graphic.hpp"

namespace tb {

/// A finger never hovers over a button or leaves it selected, so those two states are only ever asked for.
enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tint of each state.
struct ColorBlock {
  Color normal = kWhite;
  Color highlighted = kWhite;
  Color pressed{0.86f, 0.86f, 0.9f};
  Color selected = kWhite;
  Color disabled = kWhite;
  float fadeDuration = 0.08f;

  /// White for a value that is no state.
  Color Of(ButtonState state) const;
};

class Button : public Control {
 public:
  static void Describe(Schema<Button>& schema);

  ButtonState state() const;

  std::vector<const Action*> actions() const override { return {&onClick, &onPress, &onRelease}; }
  void OnEnable() override;
  void Affect(Inherited& inherited) const override;

  /// From code: `button.onClick = Action(*this, "Shop.BuyClick", [this] { BuyClick(); });`
  Action onClick;
  /// For press-and-hold. The release also comes when the press is cut short.
  Action onPress, onRelease;

  ColorBlock colors;
  /// What the state tints; by default the graphic of the button's own node.
  Handle<Graphic> targetGraphic;
  bool sinks = true;
  /// Drains the colour from everything at and below the node while it is not interactable.
  bool graysOut = true;

 protected:
  /// The state step: cross-fades the target graphic to the state's tint.
  virtual void DoStateTransition(ButtonState state, bool instant);

  void OnStateChanged() override;
  void OnPress(const Touch&) override { onPress(); }
  void OnRelease(const Touch&) override { onRelease(); }
  void OnTap(const Touch&) override { onClick(); }

 private:
  Gliding<float> sunk_{0};
};

/// A button that a tap turns on or off. It shows one node for each.
class Toggle : public Button {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool isOn() const { return isOn_; }
  /// A change calls `onChange`, as a tap does.
  void SetOn(bool on);

  std::vector<const Action*> actions() const override { return {&onChange, &onClick}; }
  void Awake() override { ShowState(); }

  Action onChange;

 private:
  void OnTap(const Touch& touch) override;
  void ShowState();

  bool isOn_ = false;
  Handle<Node> onNode_, offNode_;
};

}  // namespace tb
