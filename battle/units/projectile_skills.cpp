// The three skills that stay on the field for a while and act again and again.
#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "battle/screen/game_ui_core.hpp"
#include "battle/units/enemy.hpp"
#include "battle/units/projectile.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_character.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/path.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

constexpr float kZonePeriod = 0.1f;

// The timing of a laser or a tornado is as the table has it: skill power never stretches it.
float Lifetime(const GameSkill& skill) { return skill.valueList.at(0); }
float Period(const GameSkill& skill) { return skill.valueList.at(1); }

}  // namespace

void Projectile::Laser(AllyRecord record, const GameSkill& skill) {
  allyInfo = std::move(record);
  // The skill is kept by address, so it has to outlast the run.
  StartTask(LaserRun({&skill, allyInfo}));
}

Task Projectile::LaserRun(HitInfo hit) {
  SoundPlay();
  // Strikes at once and then once per period: a lifetime of 1 with a period of 0.3 strikes at 1,
  // 0.7, 0.4 and 0.1, four times. The period must be above zero, since it alone brings aliveTime
  // down.
  for (aliveTime = Lifetime(*hit.skill); aliveTime > 0; aliveTime -= Period(*hit.skill)) {
    // The conjugate of a unit rotation undoes it, which turns the offset to an enemy into the
    // beam's own axes. It is taken anew for each strike, so a turned beam hits where it points.
    const Quat toBeam = glm::conjugate(node().rotation());
    for (Enemy* enemy : gameCore->gameWorld->poolEnemy.Active()) {
      const Vec3 p = toBeam * (enemy->node().position() - node().position());
      // The beam is a box that begins at the node: with a width of 1 and a length of 10, an enemy
      // may be under 0.5 to either side and under 10 ahead.
      if (std::abs(p.x) < laserWidth / 2 && std::abs(p.y) < laserHeight / 2 && p.z > 0 && p.z < laserLength) {
        Log::Info("enemyLocalPos ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
        enemy->Hit(allyInfo, &hit);
      }
    }
    co_await YieldCache::WaitForSeconds(Period(*hit.skill));
  }
  node().SetActive(false);
}

void Projectile::Tornado(AllyRecord record, const GameSkill& skill, float distanceTravelled) {
  allyInfo = std::move(record);
  Log::Info("Tornado {}", distanceTravelled);
  tornadoDistanceTravelled = distanceTravelled;
  // Unlike the laser, the first strike comes one full period after the start.
  tornadoAttackTime = Period(skill);
  aliveTime = Lifetime(skill);
  node().SetPosition(gameCore->monsterPath->PointAtDistance(distanceTravelled));
  StartTask(TornadoRun({&skill, allyInfo}));
}

Task Projectile::TornadoRun(HitInfo hit) {
  SoundPlay();
  while (aliveTime > 0) {
    // The last step is cut to the time left: with 0.01 seconds to go, a frame of 0.016 pulls and
    // moves for 0.01 only.
    const float step = std::min(aliveTime, Time::delta());
    aliveTime -= step;
    tornadoAttackTime -= step;
    const bool strikes = tornadoAttackTime <= 0;
    if (strikes) tornadoAttackTime = Period(*hit.skill);

    for (Enemy* enemy : gameCore->gameWorld->EnemiesWithin(node().position(), tornadoRange)) {
      if (strikes) enemy->Hit(allyInfo, &hit);
      // The pull works in every frame, not just on strikes, and weakens with size: at power 3 an
      // enemy of scale 1 loses 3 units of path per second, one of scale 2 loses 1.5.
      enemy->distanceTravelled -= step * tornadoPullPower / enemy->node().localScale().x;
    }

    const BezierPath& path = *gameCore->monsterPath;
    tornadoDistanceTravelled = std::clamp(tornadoDistanceTravelled - step * tornadoSpeed, 0.f, path.length());
    node().SetPosition(path.PointAtDistance(tornadoDistanceTravelled));
    co_await Wait::NextFrame();
  }
  node().SetActive(false);
}

void Projectile::GaeSlow(AllyRecord record, Vec3 position, const GameSkill& skill) {
  allyInfo = std::move(record);
  node().SetLocalScale(0.8f);
  node().SetRotation(LyingFlat());
  node().SetPosition(position + 0.1f * kUp);
  StartTask(GaeSlowRun({&skill, allyInfo}));
}

Task Projectile::GaeSlowRun(HitInfo hit) {
  for (aliveTime = hit.Value(0); aliveTime > 0; aliveTime -= kZonePeriod) {
    for (Enemy* enemy :
         gameCore->gameWorld->EnemiesWithin(node().position(), GameCommon::GAME_HERO_ATTACK_TYPE_SINGLE)) {
      // Applied again at each beat, so an enemy that walks in later is caught at the next one, a
      // tenth of a second away at most in game time.
      enemy->HitDebuffHandle(allyInfo, *hit.skill);
    }
    co_await YieldCache::WaitForSeconds(kZonePeriod);
  }
  node().SetActive(false);
}

}  // namespace tb
