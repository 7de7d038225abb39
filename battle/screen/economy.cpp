// What kills pay, the two battle currencies, and the base's hit points.
#include <algorithm>
#include <cmath>

#include "battle/abilities/game_ability_manager.hpp"
#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/camera_shake.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// With it the equipment tutorial can afford its purchase.
constexpr int kTutorialEliteEmeralds = 25;

/// A bounty grows with the wave, ever more slowly.
int Bounty(int wave, float growth, float base) {
  // The power is worked out in double, and the cast then drops the fraction. Wave 1 pays the bare
  // base, since 1 to any power is 1. With growth 0.25 and base 5, wave 16 doubles it: 16^0.25 is
  // 2, so the result is 10.
  return static_cast<int>(std::pow(static_cast<double>(wave), static_cast<double>(growth)) * base);
}

// The product is formed in whole numbers and scaled last: 50 with 20 percent is 120 * 50 = 6000,
// then 60.
float PlusPercent(int amount, int percent) { return static_cast<float>((percent + 100) * amount) * 0.01f; }

}  // namespace

// The ability's bonus is applied to the already truncated bounty, and the result is truncated once
// more.
int GameUICore::KillRubyGet(float cost) const {
  const int rubies = Bounty(wave, 0.3f, cost * 200);
  const GameAbilityManager& abilities = gameManager->abilityManager();
  if (!abilities.IsAbilityGot(AbilityCode::Extortion1)) return rubies;
  return static_cast<int>(PlusPercent(rubies, abilities.AbilityValueGet(AbilityCode::Extortion1, 0)));
}

int GameUICore::KillEmeraldGet(float cost) const {
  const int emeralds = Bounty(wave, 0.25f, cost * 20 * 5);
  const GameAbilityManager& abilities = gameManager->abilityManager();
  if (!abilities.IsAbilityGot(AbilityCode::Extortion2)) return emeralds;
  // Emerald bounties are small, so the bonus is rounded to nearest here, where rubies are cut: 5
  // with 15 percent is 5.75 and pays 6.
  return static_cast<int>(
      std::lrint(PlusPercent(emeralds, abilities.AbilityValueGet(AbilityCode::Extortion2, 0))));
}

// Pay and chest come first because WaveClearCheck may end the battle. The dead enemy must have
// left EnemiesAlive by then, or the check still counts it and the wave stays open.
void GameUICore::EnemyDead(const EnemyInfo& enemyInfo, Vec3 screenPosition) {
  playerDataManager->MissionProgressAdd(Mission::MonsterKill, 1);
  RubyUpdate(KillRubyGet(enemyInfo.CostGet()), true, false);
  const std::string& type = enemyInfo.enemyData->type;
  if (type != "normal" && !IsMerchantLocked()) EmeraldUpdate(KillEmeraldGet(enemyInfo.CostGet()), false);
  if (type == "elite") EliteDead(enemyInfo, screenPosition);
  EnemyCountUpdate(false);
  WaveClearCheck();
}

void GameUICore::EliteDead(const EnemyInfo& enemyInfo, Vec3 screenPosition) {
  const bool isLesson = playerDataManager->IsTutorialEquip() && wave == 1;
  if ((enemyInfo.waveInfo->isForgeWave || isLesson) && !eliteChestDrop && !IsMerchantLocked()) {
    // Later elites drop no chest until WaveBegin starts the wave after a boss, or a new battle
    // resets the flag.
    eliteChestDrop = true;
    chest->Show(enemyInfo.waveInfo->wave, screenPosition);
  }
  if (isLesson) EmeraldUpdate(kTutorialEliteEmeralds, false);
}

int GameUICore::EnemyCount() const { return static_cast<int>(gameWorld->EnemiesAlive().size()); }

void GameUICore::EnemyAttack(float damage) {
  CameraShake::Invoke();
  SoundPlay(SoundEffect::CoreBuildingDamage);
  hpUpdate(damage);
  // Without a revival hpUpdate has already ended the battle, and this second GameOver returns at
  // once on Status::End. After a revival hp is above 0 again.
  if (hp <= 0) GameOver(true);
}

void GameUICore::hpUpdate(float change) {
  hp = std::clamp(hp + change, 0.f, hpMax);
  HealthDisplayUpdate();
  heroDetail->ShowUpdate();
  if (hp > 0) return;

  GameAbilityManager& abilities = gameManager->abilityManager();
  if (abilities.IsAbilityGot(AbilityCode::RevivalFromDeath) && !abilities.ReviveFromDeath) {
    // Set before the nested call, so the base revives once per setting of the flag and a heal of
    // zero ends in GameOver instead of recursing forever.
    abilities.ReviveFromDeath = true;
    // From hp 0 the heal is the new hp: a value of 30 with hpMax 1000 gives 300.
    hpUpdate(hpMax * static_cast<float>(abilities.AbilityValueGet(AbilityCode::RevivalFromDeath, 1)) * 0.01f);
  } else {
    GameOver(true);
  }
}

// A change of 0 skips the label and the pop but still redraws the count, which ControlsReset
// relies on. Nothing here stops the balance from going negative; RubyUse does that check before it
// spends.
void GameUICore::RubyUpdate(int change, bool updateButtons, bool important) {
  if (change != 0) {
    ruby += change;
    widgets_.ruby.Pop();
    CurrencyCounter::FloatLabel(TextGet("rubyText"), widgets_.ruby.countPosition(), change, important);
  }
  widgets_.ruby.Show(ruby);
  if (updateButtons) {
    SummonButtonUpdate();
    ExpandButtonUpdate();
  }
}

bool GameUICore::RubyUse(int amount) {
  if (ruby < amount) return false;
  RubyUpdate(-amount, true, false);
  return true;
}

void GameUICore::EmeraldUpdate(int change, bool important) {
  if (change != 0) {
    emerald += change;
    widgets_.emerald.Pop();
    EmeraldTextShow(widgets_.emerald.countPosition(), change, important);
  }
  widgets_.emerald.Show(emerald);
}

bool GameUICore::EmeraldUse(int amount) {
  if (emerald < amount) return false;
  EmeraldUpdate(-amount, false);
  return true;
}

void GameUICore::EmeraldTextShow(Vec3 position, int change, bool important) {
  CurrencyCounter::FloatLabel(TextGet("emeraldText"), position, change, important);
}

}  // namespace tb
