// The buffs that a hero gives itself by hitting, and those that it receives from its neighbours.
#include <algorithm>

#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "common/tables/game_character.hpp"

namespace tb {
namespace {

using enum GameSkillType;

bool HasTileSkill(const GameCharacter& hero) {
  return std::ranges::count(hero.skillList, GameSkillCondition::Tile, &GameSkill::condition) > 0;
}

}  // namespace

// Works out the multipliers afresh from the whole list, so it has to follow each change to it.
// Near power 20 and self power 30 give 1.5.
void Ally::BuffUpdate() {
  float power = 1, speed = 1, criticalDamage = 0;
  // Neighbours' buffs add up; of a hero's own, only the first of each type counts.
  std::vector<GameSkillType> selfBuffs;
  for (const auto& buff : buffList) {
    const GameSkillType type = buff->skill->type;
    if (IsSelfBuff(type) && std::ranges::count(selfBuffs, type) == 0) {
      selfBuffs.push_back(type);
    } else if (!IsNearBuff(type)) {
      continue;
    }
    // A self buff's value 0 is its duration, so its strength is value 1; a neighbour's buff has
    // its strength at 0.
    const float value = buff->Value(IsSelfBuff(type) ? 1 : 0);
    if (type == SelfAttackPower || type == NearAttackPower) {
      power += value / 100;
    } else if (type == SelfAttackSpeed || type == NearAttackSpeed) {
      speed += value / 100;
    } else {
      criticalDamage += value;
    }
  }
  allyInfo->attackPowerMultiplier = power;
  // Inverted because attack speed is a wait: 25 percent faster makes it 0.8 times as long.
  allyInfo->attackSpeedMultiplier = 1 / speed;
  allyInfo->criticalDamageAdder = criticalDamage;
  buffEffect->SetActive(!selfBuffs.empty());
  gameCore->heroDetail->ShowUpdate();
}

void Ally::BuffNearApply(AllyRecord giver, const GameSkill& skill, bool showEffect) {
  buffList.push_back(std::make_shared<HitInfo>(&skill, std::move(giver)));
  BuffUpdate();
  if (showEffect) {
    // Switching off and on restarts an effect that is already showing.
    buffEffectNear->SetActive(false);
    buffEffectNear->SetActive(true);
  }
}

// Also drops any buff whose giver has a tile skill, whatever the buff's own type.
void Ally::BuffNearReset() {
  std::erase_if(buffList, [](const auto& buff) {
    return IsNearBuff(buff->skill->type) || HasTileSkill(*buff->allyInfo->allyData);
  });
  BuffUpdate();
}

void Ally::BuffHit(AllyRecord record, const GameSkill& skill) {
  StartTask(BuffHitApply(std::move(record), &skill));
}

// A self buff lasts its value 0 in seconds; another type goes again at once. Erasing compares
// pointers, so a like buff from a later hit stays and takes its turn as the first of its type.
Task Ally::BuffHitApply(AllyRecord record, const GameSkill* skill) {
  const auto buff = std::make_shared<const HitInfo>(skill, std::move(record));
  buffList.push_back(buff);
  BuffUpdate();
  if (IsSelfBuff(skill->type)) co_await Wait::Seconds(buff->Value(0));
  std::erase(buffList, buff);
  BuffUpdate();
}

/// With their timers stopped they would last for ever.
void Ally::TimedBuffsEnd() {
  if (std::erase_if(buffList, [](const auto& buff) { return IsSelfBuff(buff->skill->type); }) > 0)
    BuffUpdate();
}

}  // namespace tb
