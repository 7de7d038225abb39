// A value from 0 to 1 as a bar: a display of progress, or, when draggable, a control.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"

namespace tb {

class Slider : public Control {
 public:
  static void Describe(Schema<Slider>& schema);

  float value() const { return value_; }
  /// Clamps it. A change calls `onChange`, as a drag does.
  void SetValue(float value);

  std::vector<const Action*> actions() const override { return {&onChange}; }
  bool isUsable() const override { return draggable && Control::isUsable(); }
  void Awake() override;
  bool TakesTouchAt(Vec2 screenPoint) const override {
    return draggable && Control::TakesTouchAt(screenPoint);
  }

  /// Laid out as when full; the value becomes its fill amount.
  Handle<Image> fill;
  /// Rides along the width of its parent.
  Handle<Node> knob;
  bool draggable = false;
  Action onChange;

 private:
  void OnPress(const Touch& touch) override { OnDrag(touch); }
  bool WantsDrag(Axis) const override { return true; }
  void OnDrag(const Touch& touch) override;
  void ShowValue();

  float value_ = 0;
};

}  // namespace tb
