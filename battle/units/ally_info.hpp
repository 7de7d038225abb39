// One hero's battle record, and every number and stat text that follows from it. Nothing is cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/tile_numbers.hpp"

namespace tb {

class BattleApp;
struct GameCharacter;
struct GameItem;
struct GameSkill;

class AllyInfo {
 public:
  using Items = std::vector<const GameItem*>;
  static constexpr int kItemsMax = 3;

  /// Outside a battle, `AllyInfo(gameManager, 0, hero)` gives a hero's plain stats.
  AllyInfo(BattleApp& gameManager, int id, const GameCharacter& allyData, int stack = 1,
           int tilePosition = kNoTile, float attackPowerMultiplier = 1,
           std::shared_ptr<Items> itemDataList = nullptr, float attackSpeedMultiplier = 1, int hitCount = 0,
           float criticalDamageAdder = 0);

  /// One star, no buffs, no items, no shots fired.
  void Reset();
  /// What a shot carries: stars, buffs and shot count as they are now. The item list stays shared.
  std::shared_ptr<const AllyInfo> DeepCopy() const;

  float GetAttackPower() const;
  /// What the next hero level would add.
  int GetAttackPowerNext() const;
  /// Seconds between shots.
  float GetAttackSpeed() const;
  float GetAttackRange() const;
  float GetAttackType() const;
  float GetSkillPower() const;
  float GetSkillValue(int skillIndex, int valueInternalIndex) const;
  /// These two are percentages.
  float GetCriticalChance() const;
  float GetCriticalDamage() const;
  float GetItemAmount(std::string_view type) const;
  /// In rubies.
  int SellPriceGet() const;
  bool IsOnBattle() const { return IsBattleTile(tilePosition); }
  bool IsHitCountFire(int skillIndex) const;
  /// The same hero at the same star level.
  bool IsTwinOf(const AllyInfo& other) const { return allyData == other.allyData && stack == other.stack; }

  const Items& items() const { return *itemDataList; }
  /// Merges with equal held items. False, and no change, when it would be a fourth.
  bool ItemAdd(const GameItem& item);
  /// Takes out every held item that `item` merges with, level after level, and answers the result.
  const GameItem& ItemAddMerge(const GameItem& item);
  const GameItem& ItemGet(int index) const { return *items().at(index); }
  void ItemRemove(int index);
  /// Leaves the hero with a new, empty list; shots in flight keep the old one.
  Items ItemTakeAll();

  std::string GetAttackPowerDisplay() const;
  std::string GetAttackPowerNextDisplay() const;
  std::string GetAttackSpeedDisplay() const;
  std::string GetAttackRangeDisplay() const;
  std::string GetAttackTypeDisplay() const;
  std::string GetSkillPowerDisplay() const;
  std::string GetSkillPowerDisplayShort() const;
  std::string GetSkillValueDisplay(int skillIndex, int valueInternalIndex) const;
  std::string GetSkillDescDisplay() const;
  std::string GetCriticalChanceDisplay() const;
  std::string GetCriticalDamageDisplay() const;
  std::string GetItemAmountDisplay(std::string_view type) const;

  int id;  ///< Unique within a battle.
  const GameCharacter* allyData;
  int stack;  ///< Stars.
  int tilePosition;
  float attackPowerMultiplier;
  float attackSpeedMultiplier;  ///< Multiplies the interval: below 1 is faster.
  float criticalDamageAdder;
  std::shared_ptr<Items> itemDataList;
  int hitCount;  ///< Shots fired since the last laser.

 private:
  float StarFactor() const;
  float LevelAttackPower(int level) const;
  bool TakesSkillPower(int skillIndex, int valueInternalIndex) const;

  BattleApp* gameManager;
};

/// A record as shots, buffs and debuffs carry it.
using AllyRecord = std::shared_ptr<const AllyInfo>;

/// A skill at work, and who cast it.
struct HitInfo {
  HitInfo(const GameSkill* skill, AllyRecord allyInfo) : skill(skill), allyInfo(std::move(allyInfo)) {}

  /// One of the skill's values, with the hero's skill power where that counts.
  float Value(int index) const;

  const GameSkill* skill;
  AllyRecord allyInfo;
};

/// Running buffs or debuffs, in the order received. Entries are told apart by identity.
using HitList = std::vector<std::shared_ptr<const HitInfo>>;

}  // namespace tb
