// A widget that is drawn in a colour.
#pragma once

#include "engine/time.hpp"
#include "engine/ui/widget.hpp"

namespace tb {

/// A value that glides to its goal in real time. It is worked out when read, and so costs nothing undrawn.
template <class T>
class Gliding {
 public:
  explicit Gliding(T value) : from_(value), goal_(value) {}

  T value() const {
    const auto elapsed = static_cast<float>(Time::real() - start_);
    return elapsed >= seconds_ ? goal_ : Lerp(from_, goal_, elapsed / seconds_);
  }
  void GlideTo(T goal, float seconds) {
    from_ = value();
    goal_ = goal;
    start_ = Time::real();
    seconds_ = seconds;
  }

 private:
  T from_, goal_;
  double start_ = 0;
  float seconds_ = 0;
};

class Graphic : public Widget {
 public:
  static void Describe(Schema<Graphic>& schema);

  /// A second colour that multiplies `color`: a button's state shows in it.
  Color tint() const { return tint_.value(); }
  /// In real time; at once for 0 seconds.
  void CrossFadeTint(Color tint, float seconds) { tint_.GlideTo(tint, seconds); }

  bool TakesTouchAt(Vec2 screenPoint) const override { return takesTouches && Covers(screenPoint); }

  Color color = kWhite;
  /// Keeps touches from what lies behind, even while it is clear.
  bool takesTouches = false;

 private:
  Gliding<Color> tint_{kWhite};
};

/// The shutter that covers a change of screen.
class Wipe : public Graphic {
 public:
  static void Describe(Schema<Wipe>& schema);
  void Draw(Painter& painter) const override;

  /// "_Blend" in a template: from 1 (clear) to -1 (covered).
  float blend = 1;
};

}  // namespace tb
