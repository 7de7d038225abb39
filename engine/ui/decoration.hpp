// Ornaments that a template sets going. They run in real time, and only in the picture: no node moves, and an
// undrawn game pays nothing for them.
#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace tb {

/// Keeps everything at and below its node in motion.
class Ornament : public Widget {
 public:
  static void Describe(Schema<Ornament>& schema);
  void Affect(Inherited& inherited) const override;

  /// Degrees a second, clockwise.
  float spin = 0;
  // How far it swings each way within a period: a share of its size, units up, degrees, a share of its alpha.
  float pulse = 0, bob = 0, rock = 0, blink = 0;
  float period = 1.2f;
};

/// Small sprites that appear within the node's rectangle, fly outward and fade, from the moment it is shown.
class Sparkles : public Graphic {
 public:
  static void Describe(Schema<Sparkles>& schema);

  void OnEnable() override { start_ = Time::real(); }
  void Draw(Painter& painter) const override;

  Sprite sprite;
  int count = 12;
  float size = 48;
  /// Seconds that each one lasts.
  float life = 1;
  /// How far the fastest flies, and how far each has fallen, by the end of its life.
  float distance = 0, fall = 0;
  /// All at once and only once, in place of a steady twinkle.
  bool burst = false;
  /// Each takes one of these, if there are any.
  std::vector<Color> colors;

 private:
  double start_ = 0;
};

}  // namespace tb
