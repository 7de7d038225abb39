// A hero as the hero table describes it: base stats, element, rarity and skills.
#pragma once

#include <string>
#include <vector>

#include "common/game_enums.hpp"
#include "common/tables/table_row.hpp"

namespace tb {

/// Every few shots this hero fires its laser: a beam that carries its first skill.
constexpr Hero kLaserHero = Hero::Slash;

/// A timed buff that a hero earns by hitting.
constexpr bool IsSelfBuff(GameSkillType type) { return NameOf(type).starts_with("Self"); }
/// A lasting buff for a hero and those beside it. It acts from the board; every other skill acts on hits.
constexpr bool IsNearBuff(GameSkillType type) { return NameOf(type).starts_with("Near"); }
/// Strikes an enemy apart from the hero's shots: the ticks of a dot, the splash of a stun, a beam, a tornado.
constexpr bool StrikesOnItsOwn(GameSkillType type) {
  using enum GameSkillType;
  return type == Dot || type == AoeStun || type == Laser || type == Tornado;
}

struct GameSkill {
  GameSkill() = default;
  /// `values` reads "3&40", or "3&40:25" with the condition value 25.
  GameSkill(GameSkillType type, GameSkillCondition condition, const TableCell& values, int index,
            int valueStartIndex);

  int index = 0;  ///< Position among the hero's skills.
  GameSkillType type{};
  GameSkillCondition condition{};
  bool hasConditionValue = false;
  float conditionValue = 0;      ///< Percent for Chance, shots for HitCount.
  std::vector<float> valueList;  ///< A condition value is also the last of these.
  int valueListCount = 0;
  int valueStartIndex = 0;  ///< How many values the hero's earlier skills have.
};

struct GameCharacter {
  GameCharacter() = default;
  explicit GameCharacter(const TableRow& row);

  /// A value by its position over the values of all the hero's skills; 0 beyond them.
  float GetSkillValue(int index) const;

  // The player's progress with this hero lives here while the game runs; a save copies it into the record.
  int level = 0;
  int card = 0;

  int id = 0;
  std::string name;  ///< The designer's label; the player sees "hero.id{0}.name".
  float attackPower = 0;
  float attackSpeed = 0;  ///< Seconds between shots.
  float attackRange = 0;
  float criticalChance = 0;  ///< Percent.
  float criticalDamage = 0;  ///< Percent.
  float splashRange = 0;     ///< The code for single or area shots.
  int reach = 0;             ///< The stage that unlocks the hero; 0 for none.
  GameProperty property{};
  GamePersonality personality{};
  GameQuality quality{};
  std::vector<GameSkill> skillList;
  float skillPower = 0;
  int skillPowerAddIndex = 0;  ///< Which of all the skill values grows with skill power.
  std::string recommend0;      ///< The item type that suits the hero.
  std::string recommend1;
};

}  // namespace tb
