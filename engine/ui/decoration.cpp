/*
 * Works out moving decoration from the real-time clock whenever it is asked, with no per-frame
 * state. Ornament alters the inherited transform and alpha for its node and what lies below.
 * Sparkles rebuilds each particle from a generator seeded by its life and index, then hands turned
 * squares to the painter.
 */
#include "engine/ui/decoration.hpp"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>

#include "engine/assets/schema.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/painter.hpp"

namespace tb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

Patch TurnedSquare(Vec2 center, float side, float radians) {
  // Half a side along the angle, and the same vector turned a quarter anticlockwise: side 10 at
  // angle 0 gives (5, 0) and (0, 5).
  const Vec2 right = Direction(radians) * (side / 2), up(-right.y, right.x);
  return Patch({{{center - right - up, {0, 1}},
                 {center + right - up, {1, 1}},
                 {center + right + up, {1, 0}},
                 {center - right + up, {0, 0}}}});
}

}  // namespace

void Ornament::Describe(Schema<Ornament>& schema) {
  schema.Field("spin", &Ornament::spin)
      .Field("pulse", &Ornament::pulse)
      .Field("bob", &Ornament::bob)
      .Field("rock", &Ornament::rock)
      .Field("blink", &Ornament::blink)
      .Field("period", &Ornament::period);
}

void Ornament::Affect(Inherited& inherited) const {
  const double now = Time::real();
  // Runs from -1 to 1. A period of zero or less means no swing, but the spin still turns.
  const float swing = period > 0 ? static_cast<float>(std::sin(2 * std::numbers::pi * now / period)) : 0;
  // The remainder is taken in double before narrowing, so the angle stays precise however long the
  // clock has run.
  const float degrees = rock * swing - static_cast<float>(std::fmod(spin * now, 360));
  // Column 1 of the world matrix is the node's up axis with its scale, so `bob` counts in the
  // node's own units.
  Mat4 change = glm::translate(Mat4(1), Vec3(node().worldMatrix()[1]) * bob * swing);
  change = glm::rotate(change, glm::radians(degrees), node().forward());
  inherited.MoveAbout(node().position(), glm::scale(change, Vec3(1 + pulse * swing)));
  // The alpha only dips: with blink 0.4 the factor is 1 at swing -1, 0.8 at 0 and 0.6 at 1.
  inherited.alpha *= 1 - blink * (1 + swing) / 2;
}

void Sparkles::Describe(Schema<Sparkles>& schema) {
  schema.Base<Graphic>()
      .Field("sprite", &Sparkles::sprite)
      .Field("count", &Sparkles::count)
      .Field("each", &Sparkles::size)
      .Field("life", &Sparkles::life)
      .Field("distance", &Sparkles::distance)
      .Field("fall", &Sparkles::fall)
      .Field("burst", &Sparkles::burst)
      .Field("colors", &Sparkles::colors);
}

void Sparkles::Draw(Painter& painter) const {
  if (life <= 0) return;
  const Rect area = node().rect();
  const double lives = (Time::real() - start_) / life;
  for (int i = 0; i < count; ++i) {
    // A twinkle staggers its births evenly: with count 4, sparkle 1 starts a quarter of a life
    // after sparkle 0. Until then `own` is negative and it is skipped.
    const double own = burst ? lives : lives - static_cast<double>(i) / count;
    if (own < 0 || (burst && own >= 1)) continue;
    const auto age = static_cast<float>(own - std::floor(own));

    // A sparkle keeps no state: each of its lives draws the same numbers in every frame.
    Random random(static_cast<std::uint64_t>(own) * count + i);
    // The order of these draws matters: one more in between would change every value after it.
    const Vec2 birthplace = area.min + area.size() * Vec2{random.Value(), random.Value()};
    const Vec2 heading = Direction(random.Range(0.f, 2 * kPi));
    const float reach = distance * random.Range(0.35f, 1.f);
    const float side = size * random.Range(0.55f, 1.f);
    const float turn = random.Range(-kPi, kPi);

    // Fast at first, then slowing: at half its age a sparkle has flown 0.875 of its reach.
    const float flown = 1 - std::pow(1 - age, 3.f);
    const Vec2 center = birthplace + heading * reach * flown - Vec2(0, fall * age * age);
    // A burst starts at full size and shrinks away; a twinkle grows from nothing, peaks at half
    // its age and shrinks again.
    const float bloom = burst ? std::sqrt(1 - age) : std::sin(kPi * age);
    const Color hue = colors.empty() ? kWhite : colors[i % colors.size()];
    painter.Use({.sprite = sprite, .spriteScale = sprite ? size / sprite->size.x : 1}, color * tint() * hue);
    painter.Add(TurnedSquare(center, side * bloom, turn * age));
  }
}

}  // namespace tb
