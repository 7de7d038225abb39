/*
 * Moves nodes and fills cards for the panels that open over the battle. The tweens and the wait
 * run in real time, so they go on while game time stands still. FieldSuspend acts on the battle
 * screen itself, while the card helpers only write to the card they are given.
 */
#include "battle/panels/panel_parts.hpp"

#include <fmt/core.h>

#include "battle/screen/game_ui_core.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/scene/node.hpp"
#include "engine/screen.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace tb {

const Wait& Delay(float seconds) { return YieldCache::WaitForSecondsRealTime(seconds); }

void ScaleReset(Node& node, float scale) {
  tween::Kill(node);
  node.SetLocalScale(scale);
}

Tween PopIn(Node& node, float scale, float seconds) {
  return tween::Scale(node, scale, seconds).Ease(Ease::OutBack).RealTime();
}

// The hand starts on the control's top edge and rises by 0.02 of the screen height, 20 units on a
// screen 1000 high, in half a second each way. An even number of loops leaves it back on the edge.
// An earlier bob is not ended here, so the caller does that first.
Tween HandBob(Node& hand, const Node& control, int loops) {
  constexpr float kShareOfScreen = 0.02f;
  const Rect area = control.worldRect();
  hand.SetActive(true);
  hand.SetPosition({area.center().x, area.max.y, 0});
  return tween::MoveY(hand, area.max.y + kShareOfScreen * Screen::height(), 0.5f)
      .Ease(Ease::InOutSine)
      .Loops(loops, Loop::Yoyo)
      .RealTime();
}

void FieldSuspend(GameUICore& core) {
  core.ProjectileLoopSoundPause();
  // In this order: an item that is sent home opens its detail card.
  core.AllyMoveCancel(false);
  core.DetailHide();
}

void ItemPictureSet(Node& card, const GameItem& item) {
  card.At<Image>("itemFrame").sprite = item.frame;
  card.At<Image>("itemFrame/item").sprite = item.image;
}

void ItemCardSet(Node& card, const GameItem& item) {
  ItemPictureSet(card, item);
  card.At<Text>("name").SetText(item.GetName());
  card.At<Text>("infoBG/text").SetText(item.GetDesc());
  if (Node* level = card.Find("level")) level->Get<Text>().SetText(fmt::format("Lv.{}", item.level));
}

}  // namespace tb
