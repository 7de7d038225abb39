// What the battle's panels share. They move in real time, since the battle stands still behind them.
#pragma once

#include "engine/tween/tween.hpp"

namespace tb {

class GameUICore;
struct GameItem;

inline constexpr float kPopSeconds = 0.2f;

/// A real-time wait.
const Wait& Delay(float seconds);
/// Scales a node at once, and ends whatever an earlier opening left moving on it.
void ScaleReset(Node& node, float scale = 0);
/// Grows a node to that scale with a little overshoot.
Tween PopIn(Node& node, float scale = 1, float seconds = kPopSeconds);

/// Shows a pointing hand on the top edge of a control, bobbing up and down.
Tween HandBob(Node& hand, const Node& control, int loops);

/// Makes way for a panel: silences the shots, sends a held piece home and closes the details.
void FieldSuspend(GameUICore& core);

/// Shows an item in a card's "itemFrame" and "itemFrame/item".
void ItemPictureSet(Node& card, const GameItem& item);
/// The picture, and the card's "name", "infoBG/text" and, if it has one, "level".
void ItemCardSet(Node& card, const GameItem& item);

}  // namespace tb
