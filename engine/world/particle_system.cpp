/*
 * Throws particles in batches and works out their looks on demand. Play enters a system in the
 * clock's busy list, and the clock then calls Advance once a frame, which ages the batches and
 * adds a new one when CountDue says so. Collect rebuilds the particles from the batch's seed and
 * age, through Launch and Look, and changes nothing in the system. A system leaves the list once
 * it has stopped and its last batch has run out.
 */
#include "engine/world/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/assets/schema.hpp"
#include "engine/core/random.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kDegree = kTurn / 360;
constexpr float kNever = std::numeric_limits<float>::infinity();
/// A node that jumps farther in one frame was put somewhere else, and leaves no trail.
constexpr float kLongestStride = 20;
// Also the distance between the random seeds of two batches in Collect, so a batch must not hold
// more than this.
constexpr int kLargestBatch = 500;

template <class T>
T Sample(const std::vector<T>& keys, float progress, T fallback) {
  if (keys.empty()) return fallback;
  // Three keys at progress 0.75 give place 1.5, halfway between the last two. The check above
  // keeps size() - 1 from wrapping round.
  const float place = progress * (keys.size() - 1);
  const size_t index = static_cast<size_t>(place);
  return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - index);
}

Vec3 TurnAboutY(Vec3 v, float radians) {
  const float sin = std::sin(radians), cos = std::cos(radians);
  return {v.x * cos + v.z * sin, v.y, v.z * cos - v.x * sin};
}

}  // namespace

/// Moves the busy systems on last in the frame, when tasks and tweens have put their nodes in place.
class ParticleClock : public System {
 public:
  void Layout() override {
    // A handle whose system is gone is dropped before it is followed. Storing the answer in
    // clocked_ lets a later Play enter the system again.
    std::erase_if(busy, [](const Handle<ParticleSystem>& system) {
      return !system || !(system->clocked_ = system->Advance(Time::delta()));
    });
  }

  std::vector<Handle<ParticleSystem>> busy;
};

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  using P = ParticleSystem;
  schema.Field("sprite", &P::sprite).Field("additive", &P::additive).Field("playOnEnable", &P::playOnEnable);
  schema.Field("worldSpace", &P::worldSpace).Field("facing", &P::facing).Field("nearer", &P::nearer);
  schema.Field("delay", &P::delay).Field("burst", &P::burst).Field("repeat", &P::repeat);
  schema.Field("rate", &P::rate).Field("trail", &P::trail).Field("duration", &P::duration);
  schema.Field("shape", &P::shape)
      .Field("radius", &P::radius)
      .Field("angle", &P::angle)
      .Field("box", &P::box);
  schema.Field("life", &P::life).Field("speed", &P::speed).Field("size", &P::size);
  schema.Field("rotation", &P::rotation).Field("spin", &P::spin).Field("velocity", &P::velocity);
  schema.Field("drag", &P::drag).Field("gravity", &P::gravity).Field("orbit", &P::orbit);
  schema.Field("stretch", &P::stretch).Field("sizeOverLife", &P::sizeOverLife);
  schema.Field("colorOverLife", &P::colorOverLife).Field("colors", &P::colors);
}

void ParticleSystem::Play() {
  playing_ = true;
  // Time below 0 is the delay. Batches already in the air are kept.
  time_ = -delay;
  nextBurst_ = 0;
  owed_ = 0;
  lastPosition_.reset();
  // The exchange keeps a system that is already busy from being listed, and so aged, twice.
  if (!std::exchange(clocked_, true)) engine().system<ParticleClock>().busy.emplace_back(this);
}

void ParticleSystem::Clear() {
  batches_.clear();
  lastPosition_.reset();
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

bool ParticleSystem::Advance(float seconds) {
  if (!isLive()) OnDisable();
  // Ageing comes before throwing, so a new batch is first seen at age 0.
  for (Batch& batch : batches_) batch.age += seconds;
  // A batch stays for the longest life it may contain; Look leaves out its particles that die
  // sooner.
  std::erase_if(batches_, [&](const Batch& batch) { return batch.age >= std::max(life.x, life.y); });

  if (playing_) {
    const Vec3 position = node().position();
    // With no last position the travel is zero, so the first frame after Play or Clear leaves no
    // trail.
    Vec3 travel = position - lastPosition_.value_or(position);
    if (glm::length(travel) > kLongestStride) travel = Vec3(0);
    lastPosition_ = position;
    if (const int count = CountDue(seconds, glm::length(travel)); count > 0) {
      const auto seed = static_cast<std::uint32_t>(Random::Looks().Range(0, std::numeric_limits<int>::max()));
      batches_.push_back({0, std::min(count, kLargestBatch), seed, node().worldMatrix(), travel});
    }
  }
  return playing_ || !batches_.empty();
}

int ParticleSystem::CountDue(float seconds, float distance) {
  time_ += seconds;
  if (time_ < 0) return 0;
  // The fraction carries over: at rate 10 and steps of 0.25 seconds, 2.5 are owed, 2 leave, and
  // the next step throws 3.
  owed_ += rate * seconds + trail * distance;
  int count = static_cast<int>(owed_);
  owed_ -= count;
  if (time_ >= nextBurst_) {
    count += burst;
    // Counting from the time that was due, not from now, keeps late frames from shifting the
    // rhythm. One call throws one burst at most.
    nextBurst_ = repeat > 0 ? nextBurst_ + repeat : kNever;
  }
  const bool spent = rate <= 0 && trail <= 0 && nextBurst_ == kNever;
  // Stopping here does not cancel this frame's count, which Advance still throws.
  if (spent || (duration > 0 && time_ >= duration)) Stop();
  return count;
}

void ParticleSystem::Collect(Quat cameraRotation, std::vector<Particle>& particles) const {
  for (const Batch& batch : batches_) {
    for (int i = 0; i < batch.count; ++i) {
      Mat4 emitter = worldSpace ? batch.emitter : node().worldMatrix();
      // Spreads the batch back along the node's way: four particles sit at 0, 1/4, 1/2 and 3/4 of
      // it.
      if (worldSpace) emitter[3] -= Vec4(batch.travel * (static_cast<float>(i) / batch.count), 0);
      // The same seed on every call gives a particle the same look in each frame.
      const Random random(std::uint64_t{batch.seed} * kLargestBatch + i);
      if (const auto particle = Look(emitter, batch.age, cameraRotation, random))
        particles.push_back(*particle);
    }
  }
}

Ray ParticleSystem::Launch(Random& random) const {
  const Vec3 outward = TurnAboutY(kForward, random.Range(0.f, kTurn));
  // The square root spreads particles evenly over a disc's area: a draw of 0.25 lands at half the
  // radius.
  const float spread = std::sqrt(random.Value());
  // Keeps the direction at length 1: with up at 0.6, the outward part is 0.8.
  const auto leaning = [&](float up) { return outward * std::sqrt(1 - up * up) + kUp * up; };
  switch (shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Dome: {
      const Vec3 direction = leaning(random.Range(shape == EmitterShape::Dome ? 0.f : -1.f, 1.f));
      return {direction * radius * spread, direction};
    }
    case EmitterShape::Circle:
      return {outward * radius * spread, outward};
    case EmitterShape::Ring:
      return {outward * radius, outward};
    case EmitterShape::Cone:
      // Place and lean share one spread, so particles at the rim lean the most. At angle 30, one
      // halfway out leans 15 degrees.
      return {outward * radius * spread, leaning(std::cos(angle * kDegree * spread))};
    case EmitterShape::Box:
      break;
  }
  return {box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f), kUp};
}

// The draws must keep their order from frame to frame, since each value depends on those taken
// before it.
std::optional<Particle> ParticleSystem::Look(const Mat4& emitter, float age, Quat cameraRotation,
                                             Random random) const {
  const auto pick = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
  const float lifetime = pick(life);
  // This also keeps a lifetime of 0 from reaching the division.
  if (age >= lifetime) return std::nullopt;
  const float progress = age / lifetime;
  const float scale = glm::length(Vec3(emitter[0]));

  const Ray launch = Launch(random);
  const Vec3 thrown = launch.direction * pick(speed) + velocity;
  const auto placeAt = [&](float time) {
    // Drag slows the flight exponentially, so a particle never gets farther than thrown / drag.
    // Without drag the formula would divide by zero.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * time)) / drag : time;
    const Vec3 local = TurnAboutY(launch.origin + thrown * coasted, orbit * kDegree * time);
    // Gravity is applied after the matrix, so it pulls down in the world however the node is
    // turned.
    return Vec3(emitter * Vec4(local, 1)) - kUp * (scale * gravity * time * time / 2);
  };
  const Vec3 centre = placeAt(age);

  const bool onGround = facing == ParticleFacing::Ground;
  const Vec3 right = onGround ? kRight : cameraRotation * kRight;
  const Vec3 up = onGround ? -kForward : cameraRotation * kUp;
  float turn = pick(rotation) * kDegree;
  turn += pick(spin) * kDegree * age;
  if (facing == ParticleFacing::Velocity) {
    // The heading comes from the place one step later, so it includes drag, orbit and gravity.
    const Vec3 heading = placeAt(age + Time::kStep) - centre;
    turn += std::atan2(glm::dot(heading, up), glm::dot(heading, right));
  }
  const float half = pick(size) * Sample(sizeOverLife, progress, 1.f) * scale / 2;
  const float sin = std::sin(turn) * half, cos = std::cos(turn) * half;
  const Color own = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))];
  return Particle{centre + cameraRotation * kForward * nearer, (right * cos + up * sin) * stretch,
                  up * cos - right * sin, own * Sample(colorOverLife, progress, kWhite)};
}

}  // namespace tb
