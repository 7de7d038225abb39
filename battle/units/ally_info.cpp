/*
 * Holds a hero's battle state and derives its fighting numbers from the table row, stars, items,
 * buffs and abilities. The getters compute on each call, so a change to the stack, the items or a
 * multiplier shows at the next read. Shots and buffs work on records made by DeepCopy, through
 * which HitInfo reads the giver's skill values.
 */
#include "battle/units/ally_info.hpp"

#include <algorithm>
#include <cmath>

#include "battle/abilities/game_ability_manager.hpp"
#include "battle/battle_app.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr float kGrowthPerStar = 1.6f;
constexpr float kRangeAllowance = 1.05f;
constexpr int kOneStarSellPrice = 60;
constexpr float kPercent = 0.01f;

}  // namespace

// The hero row and the app are kept as pointers and must outlive this object. Without an item list
// a new empty one is made, so there is always a list to read.
AllyInfo::AllyInfo(BattleApp& gameManager, int id, const GameCharacter& allyData, int stack, int tilePosition,
                   float attackPowerMultiplier, std::shared_ptr<Items> itemDataList,
                   float attackSpeedMultiplier, int hitCount, float criticalDamageAdder)
    : id(id),
      allyData(&allyData),
      stack(stack),
      tilePosition(tilePosition),
      attackPowerMultiplier(attackPowerMultiplier),
      attackSpeedMultiplier(attackSpeedMultiplier),
      criticalDamageAdder(criticalDamageAdder),
      itemDataList(itemDataList ? std::move(itemDataList) : std::make_shared<Items>()),
      hitCount(hitCount),
      gameManager(&gameManager) {}

// Keeps the id, the hero and the tile; the stack returns to 1 and the items are gone.
void AllyInfo::Reset() { *this = AllyInfo(*gameManager, id, *allyData, 1, tilePosition); }

AllyRecord AllyInfo::DeepCopy() const { return std::make_shared<const AllyInfo>(*this); }

// One star gives 1, two give 1.6, three give 2.56.
float AllyInfo::StarFactor() const { return std::pow(kGrowthPerStar, static_cast<float>(stack - 1)); }

float AllyInfo::LevelAttackPower(int level) const {
  return allyData->attackPower * PlayerDataManager::HeroLevelAttackPowerMultiplierGet(level);
}

// Swords are added after stars and buffs, so neither enlarges them. Level power 10, two stars, a
// 1.5 buff and a sword of 6 give 30; an ability value of 120 makes that 36, before the general
// damage multiplier.
float AllyInfo::GetAttackPower() const {
  const float own = attackPowerMultiplier * (LevelAttackPower(allyData->level) * StarFactor());
  const float ability = gameManager->abilityManager().AbilityAttackPowerMultiplier(items()) * kPercent;
  return (GetItemAmount("Sword") + own) * ability * GameCommon::GAME_BATTLE_DAMAGE_MULTIPLIER;
}

int AllyInfo::GetAttackPowerNext() const {
  if (PlayerDataManager::HeroLevelIsMax(*allyData)) return 0;
  // Each side is cut to a whole number first: going from 10.6 to 11.4 counts as 1.
  return static_cast<int>(LevelAttackPower(allyData->level + 1)) -
         static_cast<int>(LevelAttackPower(allyData->level));
}

// Seconds between attacks, so bonuses divide: base 1 with a 0.8 buff multiplier and a bow of 25
// gives 0.64 at an ability value of 100.
float AllyInfo::GetAttackSpeed() const {
  const float ability = gameManager->abilityManager().AbilityAttackSpeedMultiplier(items()) * kPercent;
  return allyData->attackSpeed * attackSpeedMultiplier / (1 + GetItemAmount("Bow") * kPercent) / ability;
}

float AllyInfo::GetAttackRange() const { return allyData->attackRange * kRangeAllowance; }

float AllyInfo::GetAttackType() const { return allyData->splashRange; }

float AllyInfo::GetSkillPower() const {
  const float ability = gameManager->abilityManager().AbilitySkillPowerMultiplier(items()) * kPercent;
  return allyData->skillPower * StarFactor() * (1 + GetItemAmount("Staff") * kPercent) * ability;
}

// The table's index counts through the values of all skills together. With index 4 and a skill
// starting at 3, that skill's value 1 gets the power.
bool AllyInfo::TakesSkillPower(int skillIndex, int valueInternalIndex) const {
  return allyData->skillPowerAddIndex - allyData->skillList.at(skillIndex).valueStartIndex ==
         valueInternalIndex;
}

float AllyInfo::GetSkillValue(int skillIndex, int valueInternalIndex) const {
  const float value = allyData->skillList.at(skillIndex).valueList.at(valueInternalIndex);
  return TakesSkillPower(skillIndex, valueInternalIndex) ? value + GetSkillPower() : value;
}

float AllyInfo::GetCriticalChance() const { return allyData->criticalChance + GetItemAmount("Dice"); }

float AllyInfo::GetCriticalDamage() const {
  const float ability = gameManager->abilityManager().AbilityCriticalDamageMultiplier() * kPercent;
  return (allyData->criticalDamage + criticalDamageAdder) * ability;
}

float AllyInfo::GetItemAmount(std::string_view type) const {
  float amount = 0;
  for (const GameItem* item : items()) {
    if (item->type == type) amount += item->amount;
  }
  return amount;
}

// Doubles with each star: 60, 120, 240.
int AllyInfo::SellPriceGet() const { return kOneStarSellPrice * static_cast<int>(std::exp2(stack - 1)); }

bool AllyInfo::IsHitCountFire(int skillIndex) const {
  const float every = allyData->skillList.at(skillIndex).conditionValue;
  // Zero is a multiple of everything, so a hero that has not fired yet is ruled out. With a
  // condition value of 4 this holds at 4, 8 and so on.
  return hitCount != 0 && std::fmod(static_cast<float>(hitCount), every) == 0;
}

// Merges in a chain: adding a level 1 item to a held level 1 and level 2 removes both and returns
// level 3. It stops when no equal item is held or no higher level exists.
const GameItem& AllyInfo::ItemAddMerge(const GameItem& item) {
  const auto equal = std::ranges::find(*itemDataList, item.id, &GameItem::id);
  const GameItem* next = gameManager->itemManager().GetNextLevel(item);
  if (equal == itemDataList->end() || !next) return item;
  itemDataList->erase(equal);
  return ItemAddMerge(*next);
}

bool AllyInfo::ItemAdd(const GameItem& item) {
  // Merging comes before the size check because it frees a slot, so a full hero can still take an
  // item that merges. The list stores the item's address, so the item has to outlive it.
  const GameItem& merged = ItemAddMerge(item);
  if (items().size() >= kItemsMax) return false;
  itemDataList->push_back(&merged);
  return true;
}

void AllyInfo::ItemRemove(int index) {
  if (index >= 0 && index < std::ssize(items())) itemDataList->erase(itemDataList->begin() + index);
}

AllyInfo::Items AllyInfo::ItemTakeAll() { return *std::exchange(itemDataList, std::make_shared<Items>()); }

float HitInfo::Value(int index) const { return allyInfo->GetSkillValue(skill->index, index); }

}  // namespace tb
