// A hero on the field: it drops onto its tile, is dragged, merges, takes buffs, and shoots from the rampart.
#pragma once

#include "battle/units/ally_badges.hpp"
#include "battle/units/ally_info.hpp"
#include "battle/units/piece.hpp"
#include "engine/assets/templates.hpp"

namespace tb {

class Enemy;

class Ally : public Piece {
 public:
  static void Describe(Schema<Ally>& schema);

  /// Once, when the object is made.
  void Init(GameUICore& core, const GameCharacter& hero);
  /// Each time it is placed, in a battle or behind the lobby.
  void Create(int tilePosition, int stack);
  void Reset();
  void TilePositionSet(int tilePosition, bool isMoving);
  void Update() override;

  int tile() const override { return allyInfo->tilePosition; }
  int sellPrice() const override { return allyInfo->SellPriceGet(); }
  Vec3 spot() const override;

  // Moving and merging.

  void DragStart();
  void MovingCancel(bool showDetail);
  void Move(int tilePosition, bool isMoving, bool isMerge, Callback autoMoveCallback, bool isExtraItemFill);
  bool IsOnMoveCooldown() const;
  void MoveCooldownReset();
  void StackAdd(int stack, int tilePosition, bool isAutoMerge);
  void EffectAllyStackShow();
  /// Leaves the field. The survivor of a merge takes its id and what it can of its items; the rest are
  /// dropped.
  void Remove(Ally* allyTarget, bool isAutoMerge);

  // Looks.

  void LookFront();
  void IdleStartTween();
  void IdleStopTween();
  void BadgeUpdate() { badges_.Redraw(*allyInfo); }
  void RecommendShow() { badges_.RecommendShow(); }
  void RecommendHide() { badges_.RecommendHide(); }
  void PropertyShow() { badges_.PropertyShow(*allyInfo->allyData); }
  void PropertyHide() { badges_.PropertyHide(); }

  // Attacking (ally_attack.cpp).

  void FindEnemyStart();
  /// Stops every timed task, and with them the timed buffs.
  void StopAttack();
  void LaserReset();

  // Buffs (ally_buffs.cpp).

  void BuffUpdate();
  void BuffNearReset();
  void BuffNearApply(AllyRecord giver, const GameSkill& skill, bool showEffect);
  Task BuffHitApply(AllyRecord record, const GameSkill* skill);
  void BuffHit(AllyRecord record, const GameSkill& skill);

  // No rule uses these (ally_extras.cpp).

  void StackRemove(int stack);
  void AutoMergeMove(const Piece& destination);
  /// One frame's walk along the enemies' path.
  void PathFollowStep(float speed);
  /// Another way to fight: it stays on one enemy for as long as that one is alive and in range.
  Task FindEnemy();
  Task Attack();

  /// Shared with the neighbours that it buffs and with the detail panel.
  std::shared_ptr<AllyInfo> allyInfo;
  HitList buffList;
  Handle<Enemy> target;
  bool IsDraging = false;

  TemplateRef projectilePrefab;
  TemplateRef projectileImpactPrefab;
  float characterBaseScale = 1.2f;
  float idleScale = 1.075f;
  float idleRate = 0.5f;

 private:
  Node& AttachEffect(Node& effect, Vec3 scale);
  void DropIn(Callback landed);
  Tween TurnModel(Quat heading, float seconds);
  Task IdleRun();
  Task AttackRun(bool targetFront);
  Vec3 GroundPoint() const;
  bool CanHit(const Enemy& enemy, Vec3 ground) const;
  Enemy* TargetFind(Vec3 ground, bool targetFront) const;
  void TurnTo(Vec3 direction);
  bool IsLaserReady() const;
  Task LaserFire(Vec3 direction);
  void Shoot();
  void TimedBuffsEnd();

  AllyBadges badges_;
  Handle<Node> character;
  Handle<Node> buffEffect, buffEffectNear;
  Tween idleTweener, turn_, recoil_;
  float moveCooldownWait = GameCommon::GAME_BATTLE_MOVE_COOLDOWN;
  float pathDistance_ = 0;
};

}  // namespace tb
