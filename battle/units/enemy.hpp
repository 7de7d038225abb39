// A monster: it walks the path, strikes the base from the path's end, takes hits and debuffs, and dies.
#pragma once

#include "battle/units/ally_info.hpp"
#include "battle/units/enemy_health_bar.hpp"
#include "common/tables/stage_info.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

class BezierPath;
class GameUICore;
class GameWorld;
class Material;

class Enemy : public Component {
 public:
  struct Damage {
    float amount = 0;
    bool isCritical = false;
  };

  static void Describe(Schema<Enemy>& schema);

  /// Each time it is spawned.
  void Init(GameUICore& core, const EnemyInfo& info);
  void Update() override;
  void OnDisable() override;

  bool isDead() const { return health <= 0; }
  /// On the field, and not yet fading away.
  bool isAlive() const { return !isDead() && node().activeSelf(); }
  void Dead();
  void DebugKill() {
    if (!isDead()) Dead();
  }

  /// Where it will be at its present speed.
  Vec3 PositionAfterTimePeriod(float seconds) const;
  Vec3 TransformCenterGet() const;
  void EnemyHealthBarUpdate();
  void IdleStartTween();
  void IdleStopTween();

  // Being hit (enemy_hits.cpp).

  /// A plain shot, or with `hitInfo` a skill's hit.
  void Hit(const AllyRecord& allyInfo, const HitInfo* hitInfo = nullptr);
  Damage HitDamageCalcuation(const AllyInfo& allyInfo) const;
  static float HitDotCalcuation(const HitInfo& hitInfo);
  void HitSkillApply(const AllyRecord& allyInfo, bool isCritical);
  void Splash(const AllyRecord& allyInfo, const GameSkill& skill);
  void HitDebuffHandle(const AllyRecord& allyInfo, const GameSkill& skill);
  Task HitDebuffApply(std::shared_ptr<const HitInfo> hitInfo);
  void DebuffUpdate();

  // No rule uses these (enemy_extras.cpp).

  bool IsOnDebuff(EnemyDebuff debuff) const;
  float DistanceTravelledNormalizedGet() const;
  Task BossWaveWait();

  EnemyInfo enemyInfo;
  float distanceTravelled = 0;
  float speed = 5;
  float health = 0;
  /// Shots that the shield will still absorb.
  int shieldCount = 0;
  /// Its size.
  float costMultiplier = 1;
  HitList hitHistoryList;

  float idleScale = 1.1f;
  float idleRate = 0.5f;
  float attackCooldownMax = 2;
  Color materialColorOriginal = kWhite;

 private:
  void PlaceOnPath();
  void StrikeWhenReady();
  Vec3 ScreenCenter() const;
  void Flash();
  void FadeAway();
  /// In the second wave of a tutorial every shot does its plain damage, so that the lesson always plays
  /// alike.
  bool IsScriptedWave() const;
  std::optional<float> SkillHitTake(const HitInfo& hitInfo);
  void HitShow(const AllyInfo& allyInfo, Damage damage);

  Handle<GameUICore> gameCore;
  Handle<GameWorld> gameWorld;
  Handle<BezierPath> path_;
  Handle<Material> material;
  EnemyHealthBar bar_;
  DebuffFlags isOnDebuff{};
  Tween tweener, idleTweener;
  /// A volley lasts for as long as each hit finds the number of the last one still showing.
  Tween lastNumber_;
  int volleyHits_ = 0;
  float characterBaseScale = 1;
  float attackCooldown = 0;
};

}  // namespace tb
