// Seeded random numbers that come out the same on every machine.
#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

namespace tb {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// The running engine's generator for everything that decides the game.
  static Random& Rules();
  /// Its generator for particles, shake and pitch, so that drawing never changes a battle.
  static Random& Looks();

  /// From `min` up to but not including `max`; `min` when there is nothing between.
  int Range(int min, int max);
  /// Both ends included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace tb
