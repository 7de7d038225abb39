// A window on content that is longer than it: dragged, flung or wheeled along one axis, springy at its ends.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/control.hpp"

namespace tb {

/// Clips to its own node. Moves in real time.
class ScrollView : public Control {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// The content's parent, through which it is seen.
  Node& viewport() const;
  /// How far the content has moved from its top or left end, and how far it can.
  float offset() const;
  float maxOffset() const;
  /// Stops any movement and goes there, or as near as the ends allow.
  void ScrollTo(float offset, float seconds = 0);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void Affect(Inherited& inherited) const override;

  Handle<Node> content;
  Axis axis = Axis::Vertical;
  /// The content has moved.
  Signal<> scrolled;

 protected:
  /// The part of a vector that lies along the axis.
  float Along(Vec2 vector) const { return vector[ToInt(axis)]; }
  virtual void OnScrolled() {}

 private:
  void OnTouchInside() override { Stop(); }
  bool WantsDrag(Axis mainDirection) const override;
  void OnDragBegin(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnDragEnd(const Touch&) override { drag_.reset(); }
  bool OnWheel(float notches) override;

  void Stop();
  void SetOffset(float offset);
  float Clamped(float offset) const;
  float FingerOffset(const Touch& touch) const;

  /// While dragging: the offset that the finger asks for, less the finger's own.
  std::optional<float> drag_;
  float velocity_ = 0;
  Tween glide_;
};

}  // namespace tb
