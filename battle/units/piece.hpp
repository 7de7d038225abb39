// What heroes and items have in common: they stand on a tile, and the player drags and sells them.
#pragma once

#include <functional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class GameUICore;
class GameWorld;

class Piece : public Component {
 public:
  using Callback = std::function<void()>;

  /// Under the finger, still the one that it was lifted from.
  virtual int tile() const = 0;
  /// In a hero's rubies or an item's emeralds.
  virtual int sellPrice() const = 0;
  /// Where it stands when at rest, in the world.
  virtual Vec3 spot() const = 0;
  /// On the field, not waiting in its pool.
  bool isPlaced() const;

  /// On its way to its spot. It cannot be picked up meanwhile.
  bool IsMoving = false;

 protected:
  void Bind(GameUICore& core);
  /// Slides to its spot in real time. An earlier slide or drop gives way, and its arrival never comes.
  void SlideToSpot(float seconds, Callback arrived);
  void LeaveField();

  Handle<GameUICore> gameCore;
  Handle<GameWorld> gameWorld;
};

}  // namespace tb
