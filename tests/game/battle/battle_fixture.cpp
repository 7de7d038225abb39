/*
 * Boots the game with a prepared player record and gives battle tests short calls to place heroes
 * and items, spawn enemies and read the board. Begin comes first, directly or through BeginQuiet,
 * since the other helpers reach into the booted game's manager. Plain and Skilled edit the hero
 * that the character manager hands out, and Place then puts it on a tile. Pieces are created
 * through the world and looked up again by tile, so the tile is the handle that the helpers share.
 */
#include "tests/game/battle/battle_fixture.hpp"

#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "battle/panels/game_ui_core_ability.hpp"
#include "common/tables/game_character_manager.hpp"

namespace tb {

void BattleFixture::Begin(int stage) {
  Json record = {{"stage", stage}, {"stageCurrent", stage}};
  for (TutorialDoneMenu lesson : EnumValues<TutorialDoneMenu>()) {
    record["tutorialDoneMenu"][std::string(NameOf(lesson))] = true;
  }
  Boot(record.dump());
  core().InitGame();
}

void BattleFixture::BeginQuiet(int stage) {
  Begin(stage);
  core().StopAllTasks();
  core().ability->Hide();
  core().GameSpeedBack();
  core().battleCount = kBattleTileCount;
  slime.name = "Slime";
  slime.type = "normal";
  slime.cost = kEnemyCost;
  driver().Step();
}

GameCharacter& BattleFixture::Plain(Hero id) {
  GameCharacter& hero = *manager().characterManager().FindCharacterById(ToInt(id));
  hero.level = 1;
  hero.attackPower = kHeroPower;
  hero.attackSpeed = 1;
  hero.attackRange = 6;
  hero.splashRange = GameCommon::GAME_HERO_ATTACK_TYPE_SINGLE_CODE;
  hero.criticalChance = -1;
  hero.criticalDamage = 150;
  hero.skillPower = 0;
  hero.skillList.clear();
  return hero;
}

GameCharacter& BattleFixture::Skilled(Hero id, GameSkillType type, std::vector<float> values,
                                      GameSkillCondition condition, float every) {
  GameCharacter& hero = Plain(id);
  GameSkill& skill = hero.skillList.emplace_back();
  skill.type = type;
  skill.condition = condition;
  skill.conditionValue = every;
  skill.valueList = std::move(values);
  // The condition's value also goes last in the list and is counted: values {2, 3} with every 5
  // become {2, 3, 5}, count 3.
  skill.valueList.push_back(every);
  skill.valueListCount = static_cast<int>(skill.valueList.size());
  return hero;
}

Ally& BattleFixture::Place(const GameCharacter& hero, int tile, int stars) {
  world().AllyCreate(hero, tile, stars);
  Ally& ally = *HeroOn(tile);
  driver().WaitUntil([&] { return !ally.IsMoving; });
  return ally;
}

const GameItem& BattleFixture::ItemOf(std::string_view type, int level) {
  for (const GameItem& item : manager().itemManager().itemList) {
    if (item.type == type && item.level == level) return item;
  }
  throw std::logic_error("no such item");
}

Item& BattleFixture::Place(const GameItem& item, int tile) {
  world().ItemCreate(item, tile);
  // The unchecked cast relies on the item having landed on this very tile, so the caller must name
  // a free one.
  return static_cast<Item&>(*world().AllyItemGetByPosition(tile));
}

Enemy& BattleFixture::Spawn(float distance, float speed, const GameEnemy* kind) {
  EnemyInfo info(*core().waveInfo, kind ? *kind : slime);
  info.health = kEnemyHealth;
  info.speed = speed;
  // The start distance is shared by later enemies too, so it is set around this one creation and
  // put back to 0.
  core().MONSTER_PATH_INIT_DISTANCE = distance;
  Enemy& enemy = core().EnemyGet(info);
  core().MONSTER_PATH_INIT_DISTANCE = 0;
  return enemy;
}

void BattleFixture::Pick(AbilityCode code, std::vector<int> values) {
  GameAbility& ability = *abilities().abilityList.Find(abilities().GetByCode(code)->id);
  ability.values = std::move(values);
  abilities().SelectAbility(ability);
}

void BattleFixture::DragTile(int from, int to) {
  Run(fmt::format("drag tile:{} tile:{}", from, to));
  Wait(0.3f);
}

const GameItem* BattleFixture::ItemOn(int tile) {
  // Heroes and items share one lookup; the cast turns a hero, like an empty tile, into null.
  const auto* item = dynamic_cast<Item*>(world().AllyItemGetByPosition(tile));
  return item ? item->itemInfo.itemData : nullptr;
}

GameUICore& BattleFixture::core() { return *manager().battleScreen(); }

GameAbilityManager& BattleFixture::abilities() { return manager().abilityManager(); }

}  // namespace tb
