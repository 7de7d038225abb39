#include "engine/ui/scroll_view.hpp"

#include <cmath>

#include "engine/assets/schema.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

/// The shares of the speed, and of the stretch beyond an end, that are left after one frame.
constexpr float kCoasting = 0.93f;
constexpr float kBraking = 0.45f;
constexpr float kSpringing = 0.7f;
/// Below these, in units a second and in units, movement ends.
constexpr float kRestingSpeed = 20;
constexpr float kRestingStretch = 0.5f;
/// How much of one frame's finger movement goes into the speed of the fling.
constexpr float kFlingWeight = 0.6f;
constexpr float kMaxSpeed = 6000;
/// Beyond an end the content follows the finger less and less, and never farther than this.
constexpr float kMaxStretch = 260;
constexpr float kWheelNotch = 140;

float Stretched(float pull) { return kMaxStretch * pull / (std::abs(pull) + 2 * kMaxStretch); }

float PullFor(float stretch) {
  return 2 * kMaxStretch * stretch / std::max(kMaxStretch - std::abs(stretch), 1.f);
}

/// The way the content moves as the offset grows.
Vec2 Forward(Axis axis) { return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }

Vec2 TopLeft(const Rect& rect) { return {rect.min.x, rect.max.y}; }

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Base<Control>().Field("content", &ScrollView::content).Field("axis", &ScrollView::axis);
}

void ScrollView::Awake() {
  if (!content) throw SceneError("the scroll view " + node().path() + " has no content");
}

Node& ScrollView::viewport() const { return *content->parent(); }

float ScrollView::offset() const {
  const Vec2 corner = Vec2(content->localPosition()) + TopLeft(content->rect());
  return glm::dot(corner - TopLeft(viewport().rect()), Forward(axis));
}

float ScrollView::maxOffset() const { return std::max(0.f, Along(content->size() - viewport().size())); }

float ScrollView::Clamped(float offset) const { return glm::clamp(offset, 0.f, maxOffset()); }

void ScrollView::SetOffset(float to) {
  content->SetAnchoredPosition(content->anchoredPosition() + Forward(axis) * (to - offset()));
  OnScrolled();
  scrolled.Emit();
}

void ScrollView::Stop() {
  velocity_ = 0;
  glide_.Kill();
}

void ScrollView::ScrollTo(float to, float seconds) {
  Stop();
  if (seconds <= 0) return SetOffset(Clamped(to));
  glide_ =
      tween::Value(*this, offset(), Clamped(to), seconds, [this](float at) { SetOffset(at); }).RealTime();
}

void ScrollView::Update() {
  if (drag_ || glide_.isPlaying()) return;
  const float from = offset();
  const float stretch = from - Clamped(from);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  if (velocity_ == 0 && std::abs(stretch) <= kRestingStretch) return;

  const float sprung = std::abs(stretch * kSpringing) > kRestingStretch ? stretch * kSpringing : 0;
  velocity_ *= stretch == 0 ? kCoasting : kBraking;
  SetOffset(Clamped(from) + sprung + velocity_ * Time::kStep);
}

void ScrollView::OnDisable() {
  Control::OnDisable();
  velocity_ = 0;
  drag_.reset();
}

void ScrollView::Affect(Inherited& inherited) const { inherited.ClipTo(node().worldRect()); }

bool ScrollView::WantsDrag(Axis mainDirection) const {
  // A drag across the axis is taken too, unless a view further out scrolls that way.
  const auto* outer = node().parent()->TryGetAbove<ScrollView>();
  return mainDirection == axis || !outer || outer->axis != mainDirection;
}

float ScrollView::FingerOffset(const Touch& touch) const {
  return glm::dot(Vec2(viewport().ToLocal(Vec3(touch.position, 0))), Forward(axis));
}

void ScrollView::OnDragBegin(const Touch& touch) {
  Stop();
  const float from = offset();
  drag_ = Clamped(from) + PullFor(from - Clamped(from)) - FingerOffset(touch);
}

void ScrollView::OnDrag(const Touch& touch) {
  if (!drag_) return;
  const float wanted = *drag_ + FingerOffset(touch);
  const float to = Clamped(wanted) + Stretched(wanted - Clamped(wanted));
  const float speed = glm::clamp((to - offset()) / Time::kStep, -kMaxSpeed, kMaxSpeed);
  velocity_ = Lerp(velocity_, speed, kFlingWeight);
  SetOffset(to);
}

bool ScrollView::OnWheel(float notches) {
  if (maxOffset() == 0) return false;
  ScrollTo(offset() - notches * kWheelNotch);
  return true;
}

}  // namespace tb
