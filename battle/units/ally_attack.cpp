// How a hero fights from the rampart. Of all that it can reach, it goes for whoever is closest to the base.
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/enemy.hpp"
#include "battle/units/projectile.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_character.hpp"
#include "common/yield_cache.hpp"

namespace tb {
namespace {

/// Which of the laser hero's skill values counts the shots between two beams.
constexpr int kLaserShotCountValue = 3;
// The beam starts this far along the aim and this far above the hero's node.
constexpr float kLaserMuzzleDistance = 1.5f;
constexpr float kLaserMuzzleHeight = 0.7f;
constexpr float kFarDistance = 1000;

}  // namespace

// Stopping first keeps a hero to one attack loop, however often this is called.
void Ally::FindEnemyStart() {
  IdleStartTween();
  StopAttack();
  StartTask(AttackRun(true));
}

void Ally::StopAttack() {
  StopAllTasks();
  TimedBuffsEnd();
}

Task Ally::AttackRun(bool targetFront) {
  IdleStartTween();
  // Off the battle tiles the loop ends at once; the next landing calls FindEnemyStart again.
  if (!allyInfo->IsOnBattle()) co_return;

  // Read once, so the loop must not outlive a move: DragStart stops it and landing starts a new
  // one.
  const Vec3 ground = GroundPoint();
  while (true) {
    Enemy* enemy = TargetFind(ground, targetFront);
    if (!enemy) {
      co_await YieldCache::WaitForSeconds(0.05f);
      continue;
    }
    target = enemy;
    const Vec3 direction = enemy->node().position() - ground;
    TurnTo(direction);
    if (IsLaserReady()) {
      co_await LaserFire(direction);
    } else {
      Shoot();
    }
    // Despite its name this is a wait in seconds. It is read again after each attack, so a speed
    // buff counts from the next wait on.
    co_await Wait::Seconds(allyInfo->GetAttackSpeed());
  }
}

Vec3 Ally::GroundPoint() const { return character->position() * Vec3(1, 0, 1); }

// Of enemies that have travelled 3, 7 and 5, the front search picks 7. Comparisons are strict, so
// a tie keeps the first found, and an enemy still at 0 is not picked from the front.
Enemy* Ally::TargetFind(Vec3 ground, bool targetFront) const {
  Enemy* best = nullptr;
  float bestDistance = targetFront ? 0 : kFarDistance;
  for (Enemy* enemy : gameWorld->EnemiesWithin(ground, allyInfo->GetAttackRange())) {
    if (targetFront ? enemy->distanceTravelled > bestDistance : enemy->distanceTravelled < bestDistance) {
      best = enemy;
      bestDistance = enemy->distanceTravelled;
    }
  }
  return best;
}

void Ally::TurnTo(Vec3 direction) {
  IdleStopTween();
  TurnModel(LookRotation(direction), 0.1f).Ease(Ease::OutBack);
}

// Needs a live target. The shot gets its own record, so later changes to the hero's multipliers or
// hit count do not reach it. The count rises after the copy: the first shot carries 0.
void Ally::Shoot() {
  gameCore->ProjectileGet(projectilePrefab.path)
      .Fire(allyInfo->DeepCopy(), *target, character->position(), projectileImpactPrefab);

  recoil_.Kill();
  character->SetLocalScale(characterBaseScale);
  recoil_ = tween::Sequence(*character);
  for (float height : {0.9f, 1.1f, 1.f}) {
    recoil_.Append(tween::ScaleY(*character, height * characterBaseScale, 0.1f).Ease(Ease::OutBack));
  }
  ++allyInfo->hitCount;
}

// With a skill value of 5, five ordinary shots are followed by a beam.
bool Ally::IsLaserReady() const {
  const GameCharacter& hero = *allyInfo->allyData;
  return hero.id == ToInt(kLaserHero) &&
         static_cast<float>(allyInfo->hitCount) >= hero.GetSkillValue(kLaserShotCountValue);
}

Task Ally::LaserFire(Vec3 direction) {
  const Vec3 muzzle =
      node().position() + kLaserMuzzleDistance * glm::normalize(direction) + kLaserMuzzleHeight * kUp;
  const GameSkill& skill = allyInfo->allyData->skillList.at(0);
  co_await YieldCache::WaitForEndOfFrame;

  // Taken only now: a beam that waited switched off could be handed to a second hero as well.
  Projectile& beam = gameCore->ProjectileGet(Projectile::kLaserTemplate);
  beam.node().SetLocalScale(1);
  beam.node().SetRotation(LookRotation(direction));
  beam.node().SetPosition(muzzle);
  beam.Laser(allyInfo->DeepCopy(), skill);
  co_await YieldCache::WaitForSeconds(skill.valueList.at(0));
  // Cleared only when the beam has run its time. If a drag stops the task earlier, the count stays
  // full and the next attack is a beam again.
  allyInfo->hitCount = 0;
}

// The hero keeps no handle to its beam, so it is found among the active shots by template name and
// by the id in its record.
void Ally::LaserReset() {
  if (allyInfo->allyData->id != ToInt(kLaserHero)) return;
  const std::string beamName = CloneName(Projectile::kLaserTemplate);
  for (Projectile* shot : gameWorld->poolProjectile.Active()) {
    if (shot->node().name == beamName && shot->allyInfo->id == allyInfo->id) shot->node().SetActive(false);
  }
}

}  // namespace tb
