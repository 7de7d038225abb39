/*
 * Flies a shot from a hero to an enemy and settles what it hits. Fire stores the ally record and
 * picks the curve, Fly moves the child node along it with one tween, and Land deals the hits, may
 * start slow zones and has the object switched off shortly after. The root node stays at the start
 * point while the child travels, so hits are measured from the child. Init must come first, since
 * it finds the child, its sound and its particles.
 */
#include "battle/units/projectile.hpp"

#include <algorithm>

#include "battle/screen/game_ui_core.hpp"
#include "battle/units/enemy.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_character.hpp"
#include "common/yield_cache.hpp"
#include "engine/scene/path.hpp"
#include "engine/world/light.hpp"
#include "engine/world/particle_system.hpp"

namespace tb {
namespace {

constexpr float kVolume = 0.6f;
constexpr float kStraightFlightSeconds = 0.1f;
constexpr float kLobSeconds = 0.5f;
constexpr Vec3 kLobHeight{0, 2, 0};
constexpr Vec3 kHandHeight{0, 1, 0};

}  // namespace

void Projectile::Init(GameUICore& core) {
  gameCore = core;
  projectile = node().child(0);
  effectPlayer = projectile->TryGet<AudioSource>();
  if (effectPlayer) {
    effectPlayer->playOnAwake = false;
    // Scales the volume that the template came with, so a second call would leave 0.36 of it
    // instead of 0.6.
    effectPlayer->volume *= kVolume;
  }
  for (Light* light : projectile->GetAllBelow<Light>()) light->SetEnabled(false);
  for (ParticleSystem* system : projectile->GetAllBelow<ParticleSystem>())
    particleSystems.emplace_back(system);
}

void Projectile::Fire(AllyRecord record, Enemy& enemy, Vec3 characterPosition, TemplateRef impact) {
  SoundPlay();
  allyInfo = std::move(record);
  target = enemy;
  projectileImpactPrefab = std::move(impact);
  projectile->SetLocalScale(1);

  // A single shot leads its target; an area shot is lobbed at where the target stands now.
  const Vec3 start = characterPosition + kHandHeight;
  if (allyInfo->GetAttackType() == GameCommon::GAME_HERO_ATTACK_TYPE_AREA_CODE) {
    const Vec3 end = enemy.node().position();
    // From (0, 1, 0) to (4, 0, 0) the halfway point is (2, 0.5, 0), and the lift makes it (2, 2.5,
    // 0).
    Fly(start, (start + end) / 2.f + kLobHeight, end, kLobSeconds);
  } else {
    const Vec3 end =
        enemy.PositionAfterTimePeriod(kStraightFlightSeconds) + GameCommon::GAME_MONSTER_HIT_OFFSET;
    Fly(start, (start + end) / 2.f, end, kStraightFlightSeconds);
  }
}

void Projectile::Fly(Vec3 start, Vec3 middle, Vec3 end, float seconds) {
  node().SetPosition(start);
  // A reused shot's child still has the offset of its last flight, so moving the root alone would
  // not bring it to the start.
  projectile->SetPosition(start);
  ParticleSystemPlay(start);

  const SmoothPath flight({start, middle, end});
  // The path is captured by value because the tween goes on after this call has returned.
  const auto follow = [this, flight](float fraction) {
    projectile->SetPosition(flight.PointAtFraction(fraction));
    projectile->SetRotation(LookRotation(flight.DirectionAtDistance(fraction * flight.length())));
  };
  tween::Value(*this, 0, 1, seconds, follow).Ease(Ease::Linear).OnComplete([this, end] { Land(end); });
}

void Projectile::OnDisable() { tween::Kill(*this); }

void Projectile::Land(Vec3 end) {
  if (allyInfo->GetAttackType() == GameCommon::GAME_HERO_ATTACK_TYPE_SINGLE_CODE) {
    HitNearest();
  } else {
    HitAround();
  }
  for (const GameSkill& skill : allyInfo->allyData->skillList) {
    if (skill.type == GameSkillType::GaeSlow && allyInfo->IsHitCountFire(skill.index)) {
      gameCore->ProjectileGet(kSlowZoneTemplate).GaeSlow(allyInfo, end, skill);
    }
  }
  StartTask(Linger());
}

Task Projectile::Linger() {
  co_await YieldCache::WaitForSeconds(0.1f);
  node().SetActive(false);
}

/// A shot is not homing: it may strike a bystander in place of its target.
void Projectile::HitNearest() {
  // Takes off the offset that Fire added to the aim, so that distances compare with the enemies'
  // own positions.
  const Vec3 landing = projectile->position() - GameCommon::GAME_MONSTER_HIT_OFFSET;
  const auto enemies = gameCore->gameWorld->EnemiesWithin(landing, GameCommon::GAME_HERO_ATTACK_TYPE_SINGLE);
  // The target may have moved out of reach, and std::ranges::min must not be given an empty list.
  if (enemies.empty()) return;
  const auto distance = [&](const Enemy* enemy) { return glm::distance(enemy->node().position(), landing); };
  std::ranges::min(enemies, {}, distance)->Hit(allyInfo);
}

void Projectile::HitAround() {
  for (Enemy* enemy :
       gameCore->gameWorld->EnemiesWithin(projectile->position(), GameCommon::GAME_HERO_ATTACK_TYPE_AREA)) {
    enemy->Hit(allyInfo);
  }
}

bool Projectile::HasSound() const { return effectPlayer && SoundManager::SoundIsOn(); }

void Projectile::SoundPlay() {
  isLoopSoundPause = false;
  if (HasSound()) effectPlayer->Play();
}

void Projectile::LoopSoundPause() {
  if (!HasSound() || !effectPlayer->loop || !effectPlayer->isPlaying()) return;
  effectPlayer->Pause();
  // Set only when a playing loop was really paused, so a resume does not start a sound that was
  // silent before.
  isLoopSoundPause = true;
}

void Projectile::LoopSoundResume() {
  if (HasSound() && effectPlayer->loop && isLoopSoundPause) SoundPlay();
}

void Projectile::ParticleSystemPlay(Vec3 position) {
  for (const auto& system : particleSystems) {
    system->node().SetPosition(position);
    system->Clear();
    system->Play();
  }
}

void Projectile::ParticleSystemStop() {
  for (const auto& system : particleSystems) {
    system->Stop();
    system->Clear();
  }
}

}  // namespace tb
