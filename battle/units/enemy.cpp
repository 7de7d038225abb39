/*
 * Moves an enemy along a path frame by frame and, once the path is used up, strikes the base at a
 * fixed interval. The object is reused: Init fills in every battle value, Dead starts a fade that
 * ends by switching the node off, and OnDisable undoes what was left on it. Speed is not set here
 * but worked out by DebuffUpdate from the running debuffs. Flash and the fade share one tween
 * handle, so starting either ends the other.
 */
#include "battle/units/enemy.hpp"

#include <algorithm>

#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "engine/assets/schema.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/path.hpp"
#include "engine/time.hpp"
#include "engine/world/model.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
/// Shots never aim at the very end of the path.
constexpr float kAimMargin = 0.05f;

}  // namespace

void Enemy::Describe(Schema<Enemy>& schema) {
  schema.Field("idleScale", &Enemy::idleScale)
      .Field("idleRate", &Enemy::idleRate)
      .Field("attackCooldownMax", &Enemy::attackCooldownMax)
      .Field("materialColorOriginal", &Enemy::materialColorOriginal);
}

void Enemy::Init(GameUICore& core, const EnemyInfo& info) {
  gameCore = core;
  gameWorld = core.gameWorld;
  enemyInfo = info;
  path_ = core.monsterPath;
  distanceTravelled = core.MONSTER_PATH_INIT_DISTANCE;

  material = node().child(0).child(0).Get<Model>().material();
  material->EnableKeyword("_EMISSION");
  material->emission = kBlack;
  material->color = materialColorOriginal;

  // The size is read from the node itself, so its scale has to be back at the base value before
  // the object is used again. IdleStopTween sees to that.
  costMultiplier = characterBaseScale = node().localScale().x;
  bar_.Take(core.EnemyHealthGet(), costMultiplier);

  const GameEnemy& kind = *info.enemyData;
  // The growth is cut to a whole number: a shield of 2 with a change of 0.5 has 1.5 to gain by
  // wave 4, gets 1 and starts with 3. A kind without a shield does not grow one.
  const int shieldGrowth = static_cast<int>(kind.shieldChange * static_cast<float>(core.wave - 1));
  shieldCount = kind.shield > 0 ? kind.shield + shieldGrowth : 0;
  bar_.ShieldShow(shieldCount);
  health = info.health;
  EnemyHealthBarUpdate();

  hitHistoryList.clear();
  // With the list just emptied, this also sets the speed to the full value from enemyInfo.
  DebuffUpdate();
  attackCooldown = attackCooldownMax;
  StopAllTasks();
  IdleStartTween();
  PlaceOnPath();
}

/// Leaves the object as the template made it, ready for its next use.
void Enemy::OnDisable() {
  tweener.Kill();
  IdleStopTween();
  bar_.Release();
  hitHistoryList.clear();
}

void Enemy::Update() {
  if (isDead() || gameCore->tutorial->IsTutorialMoveBlockEnemy()) return;
  const float next = distanceTravelled + speed * Time::delta();
  if (next < path_->length()) {
    // A slow above 100 percent makes the speed negative; the enemy then walks back, but not past
    // the start of the path.
    distanceTravelled = std::max(next, 0.f);
    PlaceOnPath();
  } else {
    distanceTravelled = path_->length();
    StrikeWhenReady();
  }
}

void Enemy::PlaceOnPath() {
  node().SetPosition(path_->PointAtDistance(distanceTravelled));
  node().SetRotation(path_->RotationAtDistance(distanceTravelled));
  bar_.FollowScreenPoint(ScreenCenter());
}

void Enemy::StrikeWhenReady() {
  // The cooldown starts full, so the first strike comes only after a whole attackCooldownMax at
  // the end of the path.
  if (attackCooldown > 0) {
    attackCooldown -= Time::delta();
    return;
  }
  attackCooldown = attackCooldownMax;
  // 150 hit points for a whole wave. The factors stay apart, since their rounding decides when the base
  // falls.
  gameCore->EnemyAttack(enemyInfo.CostGet() * -5 * 100 * 0.3f);
}

Vec3 Enemy::PositionAfterTimePeriod(float seconds) const {
  return path_->PointAtDistance(std::min(distanceTravelled + speed * seconds, path_->length() - kAimMargin));
}

Vec3 Enemy::TransformCenterGet() const { return node().position() + kUp * (0.5f * costMultiplier); }

Vec3 Enemy::ScreenCenter() const { return Camera::Main()->WorldToScreenPoint(TransformCenterGet()); }

void Enemy::EnemyHealthBarUpdate() { bar_.HealthShow(health / enemyInfo.health); }

void Enemy::IdleStartTween() {
  IdleStopTween();
  idleTweener = tween::ScaleX(node(), characterBaseScale * idleScale, idleRate)
                    .Ease(Ease::InOutQuad)
                    .Loops(kForever, Loop::Yoyo);
}

// Before the first Init there is no measured base scale, and the guard leaves the node's own scale
// alone.
void Enemy::IdleStopTween() {
  idleTweener.Kill();
  if (gameCore) node().SetLocalScale(characterBaseScale);
}

void Enemy::Flash() {
  tweener.Kill();
  material->emission = kWhite;
  tweener = tween::Value(*this, kWhite, kBlack, 0.3f, [this](Color color) {
              material->emission = color;
            }).Ease(Ease::InOutQuad);
}

// Health goes to zero first, so isDead holds through all that follows and further hits are turned
// away while the body fades. Stopping the tasks ends the running debuffs.
void Enemy::Dead() {
  health = 0;
  bar_.Release();
  StopAllTasks();
  IdleStopTween();
  FadeAway();
  gameCore->EnemyDead(enemyInfo, ScreenCenter());
  gameCore->playerDataManager->StartChallengeProgressAdd(StartChallenge::MonsterKill, 1);
}

void Enemy::FadeAway() {
  const bool isNormal = enemyInfo.enemyData->type == "normal";
  tweener.Kill();
  // The killed tween may have been a flash halfway through, which would leave the model glowing.
  material->emission = kBlack;
  const auto tint = [this](Color color) { material->color = color; };
  tweener = tween::Value(*this, materialColorOriginal, isNormal ? kRed : kGreen, 1, tint)
                .Ease(Ease::InOutQuad)
                .OnComplete([this, isNormal] {
                  gameCore->EffectShow(isNormal ? "AcidExplosionRed" : "AcidExplosionGreen",
                                       node().position() + 1.5f * kUp, 2.5f);
                  node().SetActive(false);
                });
}

}  // namespace tb
