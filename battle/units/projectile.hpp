// What a hero sends out: a shot in flight, a laser beam, a tornado or a slow zone. Its first child is the
// look.
#pragma once

#include <string_view>
#include <vector>

#include "battle/units/ally_info.hpp"
#include "engine/assets/templates.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class AudioSource;
class Enemy;
class GameUICore;
class ParticleSystem;

class Projectile : public Component {
 public:
  static constexpr std::string_view kLaserTemplate = "_game/Projectile/LaserBeamStaticYellow";
  static constexpr std::string_view kTornadoTemplate = "_game/Projectile/FireTornado";
  static constexpr std::string_view kSlowZoneTemplate = "_game/Projectile/ReverseBoostPadRed2";

  /// Once, when the object is made.
  void Init(GameUICore& core);
  /// A shot that is taken off the field never lands.
  void OnDisable() override;

  void Fire(AllyRecord record, Enemy& enemy, Vec3 characterPosition, TemplateRef impact);
  /// Shines along the object's forward direction.
  void Laser(AllyRecord record, const GameSkill& skill);
  void Tornado(AllyRecord record, const GameSkill& skill, float distanceTravelled);
  void GaeSlow(AllyRecord record, Vec3 position, const GameSkill& skill);

  void LoopSoundPause();
  void LoopSoundResume();
  void ParticleSystemPlay(Vec3 position);
  void ParticleSystemStop();

  AllyRecord allyInfo;
  Handle<Enemy> target;
  TemplateRef projectileImpactPrefab;
  float aliveTime = 0;
  bool isLoopSoundPause = false;

  float laserLength = 10;
  float laserWidth = 1;
  float laserHeight = 6;
  float tornadoDistanceTravelled = 0;
  float tornadoSpeed = 1;  ///< Back along the path.
  float tornadoRange = 1.5f;
  float tornadoPullPower = 3;
  float tornadoAttackTime = 0;

 private:
  void Fly(Vec3 start, Vec3 middle, Vec3 end, float seconds);
  void Land(Vec3 end);
  Task Linger();
  void HitNearest();
  void HitAround();
  Task LaserRun(HitInfo hit);
  Task TornadoRun(HitInfo hit);
  Task GaeSlowRun(HitInfo hit);
  bool HasSound() const;
  void SoundPlay();

  Handle<GameUICore> gameCore;
  Handle<Node> projectile;
  Handle<AudioSource> effectPlayer;
  std::vector<Handle<ParticleSystem>> particleSystems;
};

}  // namespace tb
