/*
 * Caches each node's world matrix and rectangle size until something they depend on changes.
 * Setters store local values and mark the subtree stale; the next read of the matrix or size calls
 * Refresh, which brings the ancestors up to date first.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.hpp"

namespace tb {

void Node::MarkStale() {
  // Stopping here is sound because Refresh reads the parent's size and matrix, so no node becomes
  // fresh under a stale parent.
  if (stale_) return;
  stale_ = true;
  for (const auto& node : children_) node->MarkStale();
}

void Node::Refresh() const {
  // With anchors 0 and 1 under a parent 200 wide, a sizeDelta of -20 gives 180.
  size_ = sizeDelta_ + (parent_ ? (anchorMax_ - anchorMin_) * parent_->size() : Vec2(0));
  Mat4 local = glm::mat4_cast(rotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(localPosition(), 1);
  world_ = parent_ ? parent_->worldMatrix() * local : local;
  stale_ = false;
}

Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  // Measured from the parent's pivot: with both anchors at 1, a parent pivot of 0.5 and width 200,
  // this is 100.
  return (glm::mix(anchorMin_, anchorMax_, pivot_) - parent_->pivot_) * parent_->size();
}

Vec3 Node::localPosition() const { return offset_ + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
  offset_ = position - Vec3(AnchorPoint(), 0);
  MarkStale();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkStale();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Quat Node::rotation() const { return parent_ ? parent_->rotation() * rotation_ : rotation_; }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

Vec3 Node::ToLocal(Vec3 world) const {
  const glm::mat3 axes(worldMatrix());
  // Also turns away infinite and NaN determinants, which have no usable inverse.
  if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
  return glm::inverse(axes) * (world - position());
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  MarkStale();
}

void Node::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) MarkStale();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (position == Vec2(offset_)) return;
  offset_ = Vec3(position, offset_.z);
  MarkStale();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) MarkStale();
}

void Node::SetSize(Vec2 size) {
  SetSizeDelta(size - (parent_ ? (anchorMax_ - anchorMin_) * parent_->size() : Vec2(0)));
}

Rect Node::worldRect() const {
  const Mat4& world = worldMatrix();
  const Vec2 center(ToWorld(Vec3(rect().center(), 0)));
  // Half the extent on each world axis: a 100 by 20 rectangle turned a quarter reaches 10 by 50.
  // The worldMatrix call above has already refreshed size_.
  const Vec2 reach = (glm::abs(Vec2(world[0]) * size_.x) + glm::abs(Vec2(world[1]) * size_.y)) * 0.5f;
  return {center - reach, center + reach};
}

}  // namespace tb
