// A sensible person at the board: no expert, but one who merges, fields the strongest and wastes nothing.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/handle.hpp"

namespace tb {
class Ally;
class GameUICore;
}  // namespace tb

namespace tb::driver {

class Driver;

class CasualPlayer {
 public:
  CasualPlayer(Driver& driver, GameUICore& battle) : driver_(driver), battle_(battle) {}

  /// Makes the one move that seems best, if there is any. So do the steps below, which answer whether they
  /// did.
  bool Act();

 private:
  bool Merge();
  bool Arrange();
  bool Equip();
  bool Spend();
  bool MakeRoom();

  /// What the hero would do from that tile: its damage a second, by how much of the path it reaches.
  float ValueOn(const Ally& hero, int tile);
  float PathInReach(int tile, float range);
  /// Those that can be picked up or dropped on.
  std::vector<Ally*> ReadyHeroes() const;
  bool DragTo(int fromTile, std::optional<int> toTile);

  Driver& driver_;
  Handle<GameUICore> battle_;
  std::map<std::pair<int, float>, float> pathInReach_;
};

}  // namespace tb::driver
