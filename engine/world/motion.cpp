/*
 * Computes the pose afresh from the rest pose and the running phase, so rounding errors do not
 * pile up in the node. Start must have stored that pose before Update runs.
 */
#include "engine/world/motion.hpp"

#include <cmath>
#include <numbers>

#include "engine/assets/schema.hpp"
#include "engine/time.hpp"

namespace tb {

void Motion::Describe(Schema<Motion>& schema) {
  schema.Field("spin", &Motion::spin).Field("bob", &Motion::bob).Field("sway", &Motion::sway);
  schema.Field("pulse", &Motion::pulse).Field("period", &Motion::period).Field("phase", &Motion::phase);
}

void Motion::Start() {
  restPosition_ = node().localPosition();
  restRotation_ = node().localRotation();
  restScale_ = node().localScale();
}

void Motion::Update() {
  constexpr Vec3 kStill{0};
  // A period of 0 freezes the swing but not the spin. With period 2, a delta of 0.5 moves the
  // phase by 0.25.
  if (period > 0) phase = std::fmod(phase + Time::delta() / period, 1.f);
  turned_ = glm::mod(turned_ + spin * Time::delta(), 360.f);
  const float swing = std::sin(2 * std::numbers::pi_v<float> * phase);

  if (bob != kStill) node().SetLocalPosition(restPosition_ + bob * swing);
  if (pulse != kStill) node().SetLocalScale(restScale_ * (1.f + pulse * swing));
  if (spin != kStill || sway != kStill)
    node().SetLocalRotation(restRotation_ * FromEuler(turned_ + sway * swing));
}

}  // namespace tb
