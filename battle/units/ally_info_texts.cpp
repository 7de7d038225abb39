// A hero's stats as the detail panels write them.
#include <fmt/core.h>

#include "battle/units/ally_info.hpp"
#include "common/number_text.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// A stat after the icon of the item type that raises it, and what the hero's items add.
std::string StatLine(const AllyInfo& hero, std::string_view itemType, const std::string& stat) {
  return fmt::format("<sprite name=\"{}\">{}{}", itemType, stat, hero.GetItemAmountDisplay(itemType));
}

}  // namespace

// A zero amount gives an empty text, so the stat stands alone. The leading space belongs to the
// text because StatLine joins its parts without a separator.
std::string AllyInfo::GetItemAmountDisplay(std::string_view type) const {
  const float amount = GetItemAmount(type);
  return amount == 0 ? "" : fmt::format(" (+{}{})", PlainNumber(amount), GameItemManager::GetPostfix(type));
}

// The cast drops the fraction instead of rounding it, so a power of 12.9 reads 12.
std::string AllyInfo::GetAttackPowerDisplay() const {
  return StatLine(*this, "Sword", std::to_string(static_cast<int>(GetAttackPower())));
}

// Empty at the highest level, where GetAttackPowerNext is not asked at all.
std::string AllyInfo::GetAttackPowerNextDisplay() const {
  return PlayerDataManager::HeroLevelIsMax(*allyData) ? "" : std::to_string(GetAttackPowerNext());
}

// The figure is an interval, so a smaller number means a faster hero. The unit is joined on before
// StatLine adds the item amount.
std::string AllyInfo::GetAttackSpeedDisplay() const {
  return StatLine(*this, "Bow",
                  RoundedNumber(GetAttackSpeed(), 2) + GameCommon::GetString("hero.stat.AttackSpeed.unit"));
}

// Near is an exact match with its code; every other range reads as ranged.
std::string AllyInfo::GetAttackRangeDisplay() const {
  const bool isNear = allyData->attackRange == GameCommon::GAME_HERO_ATTACK_RANGE_NEAR_CODE;
  return GameCommon::GetString(isNear ? "hero.attackRange.Near" : "hero.attackRange.Ranged");
}

std::string AllyInfo::GetAttackTypeDisplay() const {
  const bool isSingle = GetAttackType() == GameCommon::GAME_HERO_ATTACK_TYPE_SINGLE_CODE;
  return GameCommon::GetString(isSingle ? "hero.attackType.Single" : "hero.attackType.Area");
}

// Carries its own colour tag but no icon, so that it can also stand inside a skill value.
std::string AllyInfo::GetSkillPowerDisplayShort() const {
  return fmt::format("<color=#{}>{}</color>", GameCommon::GAME_UI_SKILL_POWER.ToHex(),
                     RoundedNumber(GetSkillPower(), 2));
}

std::string AllyInfo::GetSkillPowerDisplay() const {
  return StatLine(*this, "Staff", GetSkillPowerDisplayShort());
}

std::string AllyInfo::GetSkillValueDisplay(int skillIndex, int valueInternalIndex) const {
  const std::string value = RoundedNumber(GetSkillValue(skillIndex, valueInternalIndex), 1);
  if (!TakesSkillPower(skillIndex, valueInternalIndex)) return value;
  return fmt::format("{}(+{})", value, GetSkillPowerDisplayShort());
}

// The values form one flat list, in the order of the skills and then of each skill's values. If
// the first skill has two values, the second skill's first value is at index 2. Giving a skill
// another value therefore shifts all that follow, and the texts have to follow suit.
std::string AllyInfo::GetSkillDescDisplay() const {
  std::vector<std::string> values;
  for (const GameSkill& skill : allyData->skillList) {
    for (int i = 0; i < skill.valueListCount; ++i) values.push_back(GetSkillValueDisplay(skill.index, i));
  }
  return GameCommon::GetString(fmt::format("hero.id{}.skill", allyData->id), values);
}

std::string AllyInfo::GetCriticalChanceDisplay() const {
  return StatLine(*this, "Dice", RoundedNumber(GetCriticalChance(), 1) + "%");
}

// No item icon or item amount here, unlike the critical chance.
std::string AllyInfo::GetCriticalDamageDisplay() const { return RoundedNumber(GetCriticalDamage(), 0) + "%"; }

}  // namespace tb
