// What shots and skills do to an enemy.
#include "battle/panels/game_ui_core_damage_meter.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/damage_number.hpp"
#include "battle/units/enemy.hpp"
#include "battle/units/projectile.hpp"
#include "battle/world/camera_shake.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_character.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

using enum GameSkillType;

constexpr float kExplosionSeconds = 1.5f;
/// By element.
constexpr auto kExplosions = Names("PlasmaExplosionRed", "PlasmaExplosionBlue", "PlasmaExplosionYellow");
/// What the last enemy is left with while the tutorial teaches moving.
constexpr float kTutorialLastHealth = 10;

// A new factor at every call, within five percent of 1 either way.
float Spread() { return Random::Rules().Range(0.95f, 1.05f); }

// A Chance condition draws a random number each time it is asked, so ask once per skill and hit.
// Its value is a percentage: 25 holds for draws up to 0.25. Tile conditions do not hold on a hit.
bool ConditionHolds(const GameSkill& skill, const AllyInfo& hero, bool isCritical) {
  switch (skill.condition) {
    case GameSkillCondition::Always:
      return true;
    case GameSkillCondition::Critical:
      return isCritical;
    case GameSkillCondition::Chance:
      return Random::Rules().Value() <= skill.conditionValue / 100;
    case GameSkillCondition::HitCount:
      return hero.IsHitCountFire(skill.index);
    case GameSkillCondition::Tile:
      break;
  }
  return false;
}

}  // namespace

// A plain shot first meets the shield: it uses up one charge, shows a damage of 1 and costs no
// health, yet its skills still apply, as not critical. A skill's hit passes the shield by and sets
// off no further skills. Both kinds then share the display, the damage meter and the death check.
void Enemy::Hit(const AllyRecord& allyInfo, const HitInfo* hitInfo) {
  if (isDead()) return;

  Damage damage;
  const bool isShielded = !hitInfo && shieldCount > 0;
  if (hitInfo) {
    const std::optional<float> amount = SkillHitTake(*hitInfo);
    if (!amount) return;
    damage.amount = *amount;
  } else {
    if (isShielded) bar_.ShieldShow(--shieldCount);
    damage = isShielded ? Damage{1} : HitDamageCalcuation(*allyInfo);
    if (!IsScriptedWave()) HitSkillApply(allyInfo, damage.isCritical);
  }
  HitShow(*allyInfo, damage);
  // The splash that this very shot set off may have killed it already.
  if (isDead()) return;

  if (!isShielded) {
    // The meter counts only health really taken: a hit of 100 on an enemy with 30 left adds 30. It
    // must therefore run before the subtraction.
    gameCore->damageMeter->AddDamage(allyInfo->allyData->id, std::min(health, damage.amount));
    health -= damage.amount;
  }
  if (isDead()) {
    // During the tutorial's Move step the last enemy left cannot die, and goes on with a little
    // health instead.
    const bool isSpared =
        gameCore->tutorial->IsTutorialStep(TutorialStep::Move) && gameCore->EnemyCount() < 2;
    if (!isSpared) return Dead();
    health = kTutorialLastHealth;
  }
  EnemyHealthBarUpdate();
  Flash();
}

// Amounts are percentages of the attack power: 150 percent of 200 gives 300. Only Dot has a random
// spread. No value means that the hit is dropped before anything is shown or taken off.
std::optional<float> Enemy::SkillHitTake(const HitInfo& hitInfo) {
  switch (hitInfo.skill->type) {
    case Dot:
      return HitDotCalcuation(hitInfo);
    case AoeStun:
      HitDebuffHandle(hitInfo.allyInfo, *hitInfo.skill);
      return hitInfo.allyInfo->GetAttackPower() * hitInfo.Value(1) / 100;
    case Laser:
    case Tornado:
      return hitInfo.allyInfo->GetAttackPower() * hitInfo.Value(2) / 100;
    default:
      // The hero table lets no other skill strike on its own: see StrikesOnItsOwn.
      Log::Error("Enemy Hit condition Error");
      return std::nullopt;
  }
}

void Enemy::HitShow(const AllyInfo& allyInfo, Damage damage) {
  const int element = ToInt(allyInfo.allyData->property);
  gameCore->EffectShow(kExplosions[element], node().position(), kExplosionSeconds);
  if (damage.isCritical) CameraShake::Invoke();

  DamageNumber& number = gameCore->DamageTextGet().Get<DamageNumber>();
  number.Write(damage.amount, damage.isCritical, GameCommon::GAME_UI_PROPERTY[element]);
  // Hits that overlap count up 0, 1, 2, which moves each number to the next spot. Once the last
  // number is gone, counting starts over.
  volleyHits_ = lastNumber_.isAlive() ? volleyHits_ + 1 : 0;
  lastNumber_ = number.Pop(ScreenCenter(), volleyHits_);
}

bool Enemy::IsScriptedWave() const {
  return gameCore->wave == 2 && gameCore->playerDataManager->IsTutorial();
}

// Critical damage is the whole factor, not an extra: at 150 percent a power of 100 becomes 150,
// before the spread. The scripted wave uses neither.
Enemy::Damage Enemy::HitDamageCalcuation(const AllyInfo& allyInfo) const {
  const float power = allyInfo.GetAttackPower();
  const bool isCritical = Random::Rules().Value() <= allyInfo.GetCriticalChance() / 100;
  if (IsScriptedWave()) return {power, false};
  const float amount = isCritical ? power * (allyInfo.GetCriticalDamage() / 100) : power;
  return {amount * Spread(), isCritical};
}

// One tick's share of the total. With 120 percent over 3 seconds and a power of 50, the total is
// 60 and each tick takes 20, before the spread.
float Enemy::HitDotCalcuation(const HitInfo& hitInfo) {
  return Spread() * (hitInfo.Value(1) / 100 * hitInfo.allyInfo->GetAttackPower() / hitInfo.Value(0));
}

void Enemy::HitSkillApply(const AllyRecord& allyInfo, bool isCritical) {
  for (const GameSkill& skill : allyInfo->allyData->skillList) {
    if (!ConditionHolds(skill, *allyInfo, isCritical)) continue;
    if (IsSelfBuff(skill.type)) {
      // The shot carries a copy of the record, so the hero is looked up by id, and may have left
      // the field since.
      if (Ally* hero = gameWorld->AllyGetByID(allyInfo->id)) hero->BuffHit(allyInfo, skill);
    } else if (skill.type == AoeStun) {
      Splash(allyInfo, skill);
      gameCore->EffectShow("BigFireballExplosionBlue", node().position(), kExplosionSeconds);
    } else if (skill.type == Tornado) {
      gameCore->ProjectileGet(Projectile::kTornadoTemplate).Tornado(allyInfo, skill, distanceTravelled);
    } else {
      HitDebuffHandle(allyInfo, skill);
    }
  }
}

// Hitting with `hit` takes the skill's path through Hit, which does not call HitSkillApply;
// otherwise a splash would set off splashes without end. `hit` may live on the stack because
// HitDebuffHandle makes its own copy for the stun.
void Enemy::Splash(const AllyRecord& allyInfo, const GameSkill& skill) {
  const HitInfo hit(&skill, allyInfo);
  for (Enemy* enemy : gameWorld->EnemiesWithin(node().position(), GameCommon::GAME_HERO_ATTACK_TYPE_AREA)) {
    enemy->Hit(allyInfo, &hit);
  }
}

void Enemy::HitDebuffHandle(const AllyRecord& allyInfo, const GameSkill& skill) {
  if (!isDead()) StartTask(HitDebuffApply(std::make_shared<const HitInfo>(&skill, allyInfo)));
}

// Holds its entry in the list for as long as the debuff lasts. The pointer is taken by value so
// that the record outlives the waits, and the entry is erased by identity, so equal debuffs run
// out separately. A type with no wait here leaves the list at once.
Task Enemy::HitDebuffApply(std::shared_ptr<const HitInfo> hitInfo) {
  hitHistoryList.push_back(hitInfo);
  DebuffUpdate();

  const GameSkillType type = hitInfo->skill->type;
  if (type == Dot) {
    // The first tick comes after a second, not at once.
    for (int ticks = static_cast<int>(hitInfo->Value(0)); ticks > 0; --ticks) {
      co_await YieldCache::WaitForSeconds(1);
      Hit(hitInfo->allyInfo, hitInfo.get());
    }
  } else if (type == Stun || type == Slow || type == AoeStun) {
    co_await Wait::Seconds(hitInfo->Value(0));
  } else if (type == GaeSlow) {
    co_await Wait::Seconds(hitInfo->Value(1));
  }

  std::erase(hitHistoryList, hitInfo);
  DebuffUpdate();
}

// Rebuilds flags and speed from the whole list, so nothing has to be undone when a debuff ends.
// Slows do not add up; the strongest counts: 30 and 50 percent turn a speed of 4 into 2. Any stun
// brings it to 0.
void Enemy::DebuffUpdate() {
  isOnDebuff = {};
  float strongestSlow = 0;
  for (const auto& debuff : hitHistoryList) {
    const GameSkillType type = debuff->skill->type;
    if (type == Dot) {
      isOnDebuff[ToInt(debuff->allyInfo->allyData->property)] = true;
    } else if (type == Slow || type == GaeSlow) {
      strongestSlow = std::max(strongestSlow, debuff->Value(type == Slow ? 1 : 2));
      isOnDebuff[ToInt(EnemyDebuff::Slow)] = true;
    } else if (type == Stun || type == AoeStun) {
      isOnDebuff[ToInt(EnemyDebuff::Stun)] = true;
    }
  }
  speed = isOnDebuff[ToInt(EnemyDebuff::Stun)] ? 0 : (1 - strongestSlow / 100) * enemyInfo.speed;
  bar_.DebuffsShow(isOnDebuff);
}

}  // namespace tb
