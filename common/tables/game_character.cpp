/*
 * Builds a hero from one table row, reading its skills from two parallel text columns and checking
 * each as it is read. ReadSkills pairs the columns, the GameSkill constructor reads the numbers,
 * and CheckSkill reports a bad combination through the cell it came from. The values of all skills
 * form one numbered run, which GetSkillValue maps back to a single skill.
 */
#include "common/tables/game_character.hpp"

#include <fmt/core.h>

namespace tb {
namespace {

/// Refuses a skill that the battle would never carry out, or that would strike in a way no enemy takes.
void CheckSkill(const TableCell& entry, const GameSkill& skill, int heroId) {
  // Only the first skill of kLaserHero rides the beam; its later skills follow the rules of other
  // heroes. A near buff in first place passes the Tile test but is still refused by the last
  // check.
  const bool isBeam = heroId == ToInt(kLaserHero) && skill.index == 0;
  if (IsNearBuff(skill.type) && skill.condition != GameSkillCondition::Tile) {
    entry.Fail("acts from the board, and its condition is Tile");
  }
  if (!IsNearBuff(skill.type) && skill.condition == GameSkillCondition::Tile) {
    entry.Fail("acts on hits, and no hit meets the condition Tile");
  }
  if (skill.type == GameSkillType::Laser && !isBeam) {
    entry.Fail(fmt::format("is a laser, which only hero {} fires, as its first skill", ToInt(kLaserHero)));
  }
  if (isBeam && !StrikesOnItsOwn(skill.type)) {
    entry.Fail(
        fmt::format("rides the laser of hero {}, which strikes with a Dot, AoeStun, Laser or Tornado only",
                    ToInt(kLaserHero)));
  }
}

/// "skillList" reads "Type:Condition|Type:Condition", and "skillValues" holds one value text for each.
std::vector<GameSkill> ReadSkills(const TableRow& row, int heroId) {
  const auto entries = row["skillList"].Split("|");
  const auto values = row["skillValues"].Split("|", entries.size());
  std::vector<GameSkill> skills;
  int valueCount = 0;
  for (int i = 0; i < std::ssize(entries); ++i) {
    const auto names = entries[i].Split(":", 2);
    skills.emplace_back(names[0].Enum<GameSkillType>(), names[1].Enum<GameSkillCondition>(), values[i], i,
                        valueCount);
    CheckSkill(entries[i], skills.back(), heroId);
    // The running total becomes the next skill's start. For "3&40:25|10" the first skill starts at
    // 0 with three values, so the second starts at 3.
    valueCount += skills.back().valueListCount;
  }
  return skills;
}

}  // namespace

GameSkill::GameSkill(GameSkillType type, GameSkillCondition condition, const TableCell& values, int index,
                     int valueStartIndex)
    : index(index), type(type), condition(condition), valueStartIndex(valueStartIndex) {
  // The text is split twice: by ":" to find a condition value, then by both separators to collect
  // all the numbers. "3&40:25" gives conditionValue 25 and the list 3, 40, 25.
  const auto halves = values.Split(":");
  hasConditionValue = halves.size() == 2;
  if (hasConditionValue) conditionValue = halves[1].Float();
  for (const TableCell& value : values.Split("&:")) valueList.push_back(value.Float());
  valueListCount = static_cast<int>(valueList.size());
}

// Members are initialised in the order of their declaration, so id must stay declared before
// skillList, because ReadSkills is passed id. The level and card are not in the row and start at
// 0.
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
      skillList(ReadSkills(row, id)),
      skillPower(row["skillPower"].Float()),
      skillPowerAddIndex(row["skillPowerAddIndex"].Int()),
      recommend0(row["recommend0"].Text()),
      recommend1(row["recommend1"].Text()) {}

float GameCharacter::GetSkillValue(int index) const {
  for (const GameSkill& skill : skillList) {
    // With skills starting at 0 and 3, index 3 lies just past the first skill's three values and
    // becomes 0 in the second. A negative index fits no skill and ends in the 0 below.
    const int inSkill = index - skill.valueStartIndex;
    if (inSkill >= 0 && inSkill < skill.valueListCount) return skill.valueList[inSkill];
  }
  return 0;
}

}  // namespace tb
