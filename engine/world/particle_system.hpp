// Sparks, smoke and glitter: sprites thrown out by a node. docs/models.md lists the fields.
//
// No particle is simulated. The system only notes when it threw how many, and from where; each particle's
// look follows from that and its age when somebody asks, so a game that is not drawn pays next to nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class Random;

/// Where particles start and which way they fly. The node's y is up.
enum class EmitterShape { Sphere, Dome, Circle, Ring, Cone, Box };
constexpr auto EnumNames(EmitterShape) { return Names("Sphere", "Dome", "Circle", "Ring", "Cone", "Box"); }

enum class ParticleFacing { Camera, Ground, Velocity };
constexpr auto EnumNames(ParticleFacing) { return Names("Camera", "Ground", "Velocity"); }

/// A rectangle in the world.
struct Particle {
  Vec3 centre;
  Vec3 right, up;  ///< From the centre to the middles of two edges.
  Color color;
};

class ParticleSystem : public Component {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  /// Starts over. The first particles leave from where the node is at the end of the frame.
  void Play();
  /// Throws no more; those in the air live out their time.
  void Stop() { playing_ = false; }
  /// Takes away those in the air.
  void Clear();
  bool isPlaying() const { return playing_; }

  /// Adds the living particles, turned toward a camera with this rotation.
  void Collect(Quat cameraRotation, std::vector<Particle>& particles) const;

  void OnEnable() override;
  void OnDisable() override;

  Sprite sprite;
  bool additive = false;
  bool playOnEnable = true;
  /// Particles stay behind when the node moves on.
  bool worldSpace = false;
  ParticleFacing facing = ParticleFacing::Camera;
  /// How much nearer to the camera they count as being, so that a blast shows in front of its victim.
  float nearer = 0;

  float delay = 0;
  int burst = 0;
  /// Seconds between bursts; 0 for a single one.
  float repeat = 0;
  float rate = 0;
  /// Particles for each unit that the node travels.
  float trail = 0;
  /// Seconds of throwing; 0 for no end.
  float duration = 0;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  /// Half the opening of a cone, in degrees.
  float angle = 25;
  Vec3 box{1};

  // A pair is a range, from which each particle draws its own value.
  Vec2 life{1};
  Vec2 speed{0};
  Vec2 size{1};
  Vec2 rotation{0};
  Vec2 spin{0};
  /// Added to every particle's own.
  Vec3 velocity{0};
  float drag = 0;
  float gravity = 0;
  /// Degrees a second around the node's y axis.
  float orbit = 0;
  /// Width over height.
  float stretch = 1;
  /// Evenly spaced keys over a particle's life.
  std::vector<float> sizeOverLife{1};
  std::vector<Color> colorOverLife{kWhite};
  /// Each particle takes one of these.
  std::vector<Color> colors{kWhite};

 private:
  friend class ParticleClock;

  /// The particles of one frame.
  struct Batch {
    float age;
    int count;
    std::uint32_t seed;
    Mat4 emitter;
    Vec3 travel;  ///< The node's way in that frame, along which they are spread.
  };

  /// Answers false when there is nothing more to do.
  bool Advance(float seconds);
  int CountDue(float seconds, float distance);
  /// A place, and a direction of flight, in the node's space.
  Ray Launch(Random& random) const;
  std::optional<Particle> Look(const Mat4& emitter, float age, Quat cameraRotation, Random random) const;

  std::vector<Batch> batches_;
  std::optional<Vec3> lastPosition_;
  float time_ = 0;
  float nextBurst_ = 0;
  float owed_ = 0;
  bool playing_ = false;
  bool clocked_ = false;
};

}  // namespace tb
