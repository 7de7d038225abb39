/*
 * Keeps a share between 0 and 1 and mirrors it in a fill amount and a knob's anchors, both
 * optional. Drags pass through `SetValue`, which clamps, shows and then notifies.
 */
#include "engine/ui/slider.hpp"

#include "engine/assets/schema.hpp"

namespace tb {
namespace {

/// A share of nothing is not a number, and shows as an empty bar.
float Clamped(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

}  // namespace

void Slider::Describe(Schema<Slider>& schema) {
  schema.Base<Control>()
      .Field("value", &Slider::value_)
      .Field("fill", &Slider::fill)
      .Field("knob", &Slider::knob)
      .Field("draggable", &Slider::draggable)
      .Field("onChange", &Slider::onChange);
}

void Slider::Awake() {
  value_ = Clamped(value_);
  ShowValue();
}

void Slider::SetValue(float value) {
  // Compared after clamping, so dragging on beyond an end does not call `onChange` again.
  if (Clamped(value) == value_) return;
  value_ = Clamped(value);
  ShowValue();
  onChange();
}

void Slider::OnDrag(const Touch& touch) {
  const Node& track = knob ? *knob->parent() : node();
  // On a track from -100 to 100, a touch at 50 gives 150 / 200 = 0.75.
  SetValue((track.ToLocal(Vec3(touch.position, 0)).x - track.rect().min.x) / track.size().x);
}

void Slider::ShowValue() {
  if (fill) fill->fillAmount = value_;
  if (knob) knob->SetAnchors({value_, knob->anchorMin().y}, {value_, knob->anchorMax().y});
}

}  // namespace tb
