/*
 * Starts and ends a piece's movement, killing the node's running tween first each time; a slide
 * raises IsMoving and its end does not lower it here, so that is left to the arrival callback.
 */
#include "battle/units/piece.hpp"

#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

bool Piece::isPlaced() const { return node().activeSelf(); }

void Piece::Bind(GameUICore& core) {
  gameCore = core;
  gameWorld = core.gameWorld;
  IsMoving = false;
}

void Piece::SlideToSpot(float seconds, Callback arrived) {
  IsMoving = true;
  tween::Kill(node());
  tween::Move(node(), spot(), seconds).RealTime().OnComplete(std::move(arrived));
}

void Piece::LeaveField() {
  IsMoving = false;
  tween::Kill(node());
  node().SetPosition(kParkingPlace);
  node().SetActive(false);
}

}  // namespace tb
