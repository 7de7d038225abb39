#include "common/tables/game_character.hpp"

namespace tb {
namespace {

/// "skillList" reads "Type:Condition|Type:Condition", and "skillValues" holds one value text for each.
std::vector<GameSkill> ReadSkills(const TableRow& row) {
  const auto entries = row["skillList"].Split("|");
  const auto values = row["skillValues"].Split("|", entries.size());
  std::vector<GameSkill> skills;
  int valueCount = 0;
  for (int i = 0; i < std::ssize(entries); ++i) {
    const auto names = entries[i].Split(":", 2);
    skills.emplace_back(names[0].Enum<GameSkillType>(), names[1].Enum<GameSkillCondition>(), values[i], i,
                        valueCount);
    valueCount += skills.back().valueListCount;
  }
  return skills;
}

}  // namespace

GameSkill::GameSkill(GameSkillType type, GameSkillCondition condition, const TableCell& values, int index,
                     int valueStartIndex)
    : index(index), type(type), condition(condition), valueStartIndex(valueStartIndex) {
  const auto halves = values.Split(":");
  hasConditionValue = halves.size() == 2;
  if (hasConditionValue) conditionValue = halves[1].Float();
  for (const TableCell& value : values.Split("&:")) valueList.push_back(value.Float());
  valueListCount = static_cast<int>(valueList.size());
}

GameCharacter::GameCharacter(const TableRow& row)
    : id(row["id"].Int()),
      name(row["name"].Text()),
      attackPower(row["attackPower"].Float()),
      attackSpeed(row["attackSpeed"].Float()),
      attackRange(row["attackRange"].Float()),
      criticalChance(row["criticalChance"].Float()),
      criticalDamage(row["criticalDamage"].Float()),
      splashRange(row["splashRange"].Float()),
      reach(row["reach"].Int()),
      property(row["property"].Enum<GameProperty>()),
      personality(row["personality"].Enum<GamePersonality>()),
      quality(row["quality"].Enum<GameQuality>()),
      skillList(ReadSkills(row)),
      skillPower(row["skillPower"].Float()),
      skillPowerAddIndex(row["skillPowerAddIndex"].Int()),
      recommend0(row["recommend0"].Text()),
      recommend1(row["recommend1"].Text()) {}

float GameCharacter::GetSkillValue(int index) const {
  for (const GameSkill& skill : skillList) {
    const int inSkill = index - skill.valueStartIndex;
    if (inSkill >= 0 && inSkill < skill.valueListCount) return skill.valueList[inSkill];
  }
  return 0;
}

}  // namespace tb
