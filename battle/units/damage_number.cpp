/*
 * Writes a hit's rounded amount into a text, then pops it at a screen point and switches the node
 * off when the tween ends.
 */
#include "battle/units/damage_number.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/schema.hpp"
#include "engine/ui/text.hpp"

namespace tb {

void DamageNumber::Describe(Schema<DamageNumber>& schema) {
  schema.Field("text", &DamageNumber::text_).Field("spots", &DamageNumber::spots_);
}

void DamageNumber::Write(float damage, bool isCritical, Color color) {
  text_->SetText(fmt::format("{}{}", isCritical ? "CRITICAL\n" : "", std::llrint(damage)));
  text_->color = color;
}

Tween DamageNumber::Pop(Vec3 point, int turn) {
  // Wraps around: with three spots, turn 4 stands at spot 1. The list must hold at least one.
  text_->node().SetLocalPosition(spots_[turn % spots_.size()]);
  // In a crowd the newest is the one to read.
  node().SetSiblingIndex(node().parent()->childCount() - 1);
  node().SetPosition(point);
  node().SetLocalScale(0);
  return tween::Scale(node(), 1, 0.5f).Ease(Ease::OutExpo).Loops(2, Loop::Yoyo).OnComplete([this] {
    node().SetActive(false);
  });
}

}  // namespace tb
