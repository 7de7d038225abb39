// Where the battle's short-lived objects come from, and the effects that play for a moment and go.
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/enemy.hpp"
#include "battle/units/projectile.hpp"
#include "battle/world/game_world.hpp"
#include "common/widgets/extensions.hpp"
#include "common/yield_cache.hpp"

namespace tb {
namespace {

// Takes a handle, not a reference, because the effect may be destroyed during the wait, and only a
// handle can be asked about that afterwards.
Task HideAfter(Handle<Node> effect, float seconds) {
  co_await YieldCache::WaitForSeconds(seconds);
  if (!ObjectExtensions::IsDestroyed(effect)) effect->SetActive(false);
}

}  // namespace

// The three pools that belong to the screen are only switched off, so their nodes stay for later
// use.
void GameUICore::PoolClear() {
  PoolDeactivateAll(*widgets_.damageTextPool);
  PoolDeactivateAll(*widgets_.enemyHealthPool);
  PoolDeactivateAll(*widgets_.labelPool);
  gameWorld->PoolClear();
}

// The name is completed to a template path, so "rubyIcon" becomes "_game/rubyIcon". Icons come
// from here as well as texts. A caller gives its node back by switching it off, as WaveRewardFly()
// does when a gem lands.
Node& GameUICore::TextGet(std::string_view name) {
  return PoolTake(*widgets_.labelPool, "_game/" + std::string(name));
}

Node& GameUICore::DamageTextGet() { return PoolTake(*widgets_.damageTextPool, "_game/damageText"); }

Node& GameUICore::EnemyHealthGet() { return PoolTake(*widgets_.enemyHealthPool, "_game/enemyHealth"); }

// Enemies are pooled by kind: a switched-off one is reused only if its node bears the clone name
// of the same template. Init() runs on each call, for old and new alike, to fit the enemy to the
// given info.
Enemy& GameUICore::EnemyGet(const EnemyInfo& enemyInfo) {
  UnitPool<Enemy>& pool = gameWorld->poolEnemy;
  const std::string templatePath = "_game/Enemy/" + enemyInfo.enemyData->name;
  const std::string name = CloneName(templatePath);
  const auto free =
      pool.Where([&](const Enemy& old) { return !old.node().activeSelf() && old.node().name == name; });
  Enemy& enemy = free.empty() ? pool.Make(templatePath) : *free.back();
  enemy.node().SetActive(true);
  enemy.Init(*this, enemyInfo);
  return enemy;
}

// Unlike in EnemyGet(), a reused shot is only switched on again. Init() ran once, when
// ProjectilePrepare() made it.
Projectile& GameUICore::ProjectileGet(std::string_view templatePath) {
  Projectile* shot = gameWorld->poolProjectile.FindFree(CloneName(templatePath));
  if (!shot) shot = &ProjectilePrepare(templatePath);
  shot->node().SetActive(true);
  return *shot;
}

// Builds a shot that stays switched off, so it can be made ahead of its first use. The holder
// bears the clone name, which is what ProjectileGet() searches for, and the model hangs inside it
// at the origin.
Projectile& GameUICore::ProjectilePrepare(std::string_view templatePath) {
  UnitPool<Projectile>& pool = gameWorld->poolProjectile;
  Node& holder = pool.holder().AddChild(CloneName(templatePath));
  holder.SetActive(false);
  Instantiate(templatePath, holder).SetLocalPosition(Vec3(0));
  Projectile& shot = pool.Adopt(holder);
  shot.Init(*this);
  return shot;
}

Node& GameUICore::EffectGet(const TemplateRef& effect) {
  Node& copy = PoolTake(*gameWorld->poolEffect, effect.path);
  copy.layer = kUnitLayer;
  return copy;
}

Node& GameUICore::EffectGet(std::string_view name) {
  return EffectGet(TemplateRef{"_game/Effect/" + std::string(name)});
}

// Returns at once: the hiding runs as a task of its own, so the caller neither waits nor has to
// switch the effect off.
void GameUICore::EffectPlay(Node& effect, Vec3 position, float seconds) {
  effect.SetPosition(position);
  GameWorld::EffectSoundPlay(effect);
  StartTask(HideAfter(effect, seconds));
}

void GameUICore::EffectShow(std::string_view name, Vec3 position, float deactivateTime) {
  EffectPlay(EffectGet(name), position, deactivateTime);
}

void GameUICore::StackEffectShow(Vec3 position) {
  EffectPlay(EffectGet(EffectAllyStackByQualityPrefab.at(0)), position, 1.2f);
}

void GameUICore::SummonEffectShow(Vec3 position) {
  // Scale and rotation are set on each call, before the effect is placed and heard, so a reused
  // copy can't keep other values.
  Node& effect = EffectGet(EffectAllySummonByQualityPrefab.at(0));
  effect.SetLocalScale(0.5f);
  effect.SetRotation(LyingFlat());
  EffectPlay(effect, position, 1);
}

// Every quality and every item shares the first effect of its list.
void GameUICore::EffectAllyStackShow(const AllyInfo&, Vec3 position) { StackEffectShow(position); }
void GameUICore::EffectItemStackShow(const ItemInfo&, Vec3 position) { StackEffectShow(position); }
void GameUICore::EffectAllySummonShow(const AllyInfo&, Vec3 position) { SummonEffectShow(position); }
void GameUICore::EffectItemSummonShow(const ItemInfo&, Vec3 position) { SummonEffectShow(position); }

}  // namespace tb
