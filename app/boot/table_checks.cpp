/*
 * Checks the loaded tables before the game plays with their numbers. Each public function reads
 * its rows from the game manager, builds a Place for the row or file it is looking at, and throws
 * a TableError at the first rule that is broken, so the message tells where the trouble is and
 * what it is. A function that returns has passed its table. The checks change nothing in the
 * tables, and they need them to be loaded first.
 */
#include "app/boot/table_checks.hpp"

#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "battle/abilities/game_ability_manager.hpp"
#include "common/game_common.hpp"
#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "engine/assets/templates.hpp"
#include "engine/engine.hpp"
#include "lobby/shop/game_ui_shop.hpp"
#include "player/player_data_manager.hpp"

namespace tb::table_checks {
namespace {

struct Range {
  double least, most;
};

// All are far wider than any tuning needs.
constexpr Range kAmount{0, 1e8};
// Starts at 1, so a goal of 0 is refused.
constexpr Range kGoal{1, 1e8};
constexpr Range kStat{0, 1e6};
constexpr Range kFactor{0, 1e4};
constexpr Range kSeconds{0, 60};
/// A slower enemy might never come into anyone's reach, and its wave never end.
constexpr Range kEnemySpeed{0.05, 100};
// Applied to 1 / cost: a cost of 0.05 counts as 20 enemies.
constexpr Range kEnemiesInWave{0.001, 1000};

constexpr int kRouletteSlots = 8;

/// A row, or a whole file, that complaints are about.
class Place {
 public:
  // For the file as a whole. The constructor below adds a key, as in "data-pass.csv at 3".
  explicit Place(std::string_view file) : name_(file) {}
  template <class Key>
  Place(std::string_view file, const Key& key) : name_(fmt::format("{} at {}", file, key)) {}

  // The caller builds the complaint even when the rule holds, which is why NeedWithin returns
  // before it formats anything.
  void Need(bool holds, std::string_view complaint) const {
    if (!holds) throw TableError(fmt::format("{}: {}", name_, complaint));
  }

  void NeedWithin(std::string_view what, double value, Range range) const {
    // Asks whether the value is inside, not whether it is outside: both comparisons are false for
    // NaN, so NaN is refused too. The ends belong to the range.
    if (value >= range.least && value <= range.most) return;
    Need(false,
         fmt::format("{} is {:g}, and must be from {:g} to {:g}", what, value, range.least, range.most));
  }

  void NeedTemplate(const std::string& path) const {
    Need(Engine::Current().templates().Exists(path), "there is no template " + path);
  }

 private:
  std::string name_;
};

/// How many values the battle reads of a skill.
int ValuesRead(GameSkillType type) {
  using enum GameSkillType;
  // A type named in none of these tests counts as reading 2 values, so a new skill that reads
  // another number must be added here. Too low a number would let a row pass that lacks values the
  // battle reads.
  if (type == GaeSlow || type == Laser || type == Tornado) return 3;
  const bool isNear = type == NearAttackPower || type == NearAttackSpeed || type == NearCriticalDamage;
  return isNear || type == Stun ? 1 : 2;
}

void CheckStage(const StageInfo& stage) {
  const Place row("data-stage.csv", stage.stage);
  row.NeedWithin("statMultiplier", stage.stageStatMultiplier, kFactor);
  row.NeedTemplate(fmt::format("_game/Background/b{}", stage.backgroundInfo.id));
}

void CheckWave(const WaveInfo& wave) {
  const Place row("data-wave-common.csv", wave.wave);
  row.NeedWithin("statMultiplier", wave.waveStatMultiplier, kFactor);
  row.NeedWithin("healthTotal", wave.healthTotal, kAmount);
}

}  // namespace

void Heroes(GameManager& game) {
  constexpr std::string_view kFile = "data-ally.csv";
  const auto& heroes = game.gameCharacterManager->unitList;
  // The list must hold as many entries as Hero has values. With 5 entries and more needed, the
  // message names hero 5, the next one after 0 to 4.
  Place(kFile).Need(heroes.size() == kEnumCount<Hero>, fmt::format("hero {} is missing", heroes.size()));
  for (const GameCharacter& hero : heroes) {
    const Place row(kFile, hero.id);
    row.NeedWithin("attackPower", hero.attackPower, kStat);
    row.NeedWithin("attackSpeed", hero.attackSpeed, kFactor);
    row.NeedWithin("attackRange", hero.attackRange, kFactor);
    row.NeedWithin("criticalChance", hero.criticalChance, kFactor);
    row.NeedWithin("criticalDamage", hero.criticalDamage, kFactor);
    row.NeedWithin("skillPower", hero.skillPower, kFactor);
    for (const GameSkill& skill : hero.skillList) {
      row.Need(skill.valueListCount >= ValuesRead(skill.type),
               fmt::format("{} has too few values", NameOf(skill.type)));
      // Goes over the whole list, not just the values that the battle reads.
      for (const float value : skill.valueList) row.NeedWithin("a skill value", value, kFactor);
    }
  }
}

void Enemies(GameManager& game) {
  for (const GameEnemy& enemy : game.gameEnemyManager->enemyList) {
    const Place row("data-enemy.csv", enemy.id);
    row.NeedTemplate("_game/Enemy/" + enemy.name);
    row.NeedWithin("health", enemy.health, kFactor);
    row.NeedWithin("speed", enemy.speed, kEnemySpeed);
    // The message speaks of a number of enemies while the row holds its reciprocal, so it is
    // turned back here.
    row.NeedWithin("countWave1", 1 / enemy.cost, kEnemiesInWave);
    row.NeedWithin("countWave20", 1 / enemy.costMax, kEnemiesInWave);
    row.NeedWithin("shieldWave1", enemy.shield, kStat);
    // Unlike the other ranges this one goes below zero: a shield may also shrink during a wave.
    row.NeedWithin("the shield's growth in a wave", enemy.shieldChange, {-kStat.most, kStat.most});
    row.NeedWithin("createInterval", enemy.createInterval, kSeconds);
  }
}

void Items(GameManager& game) {
  constexpr std::string_view kFile = "data-item.csv";
  const GameItemManager& items = *game.gameItemManager;
  for (const GameItem& item : items.itemList)
    Place(kFile, item.id).NeedWithin("amount", item.amount, kFactor);
  // The equipment tutorial merges the chest's two items, and has the merchant sell what they make.
  const GameItemManager::Items pair = items.GetTutorialItems();
  // The order matters: front() may be called only once the list is known not to be empty.
  Place(kFile).Need(!pair.empty() && pair.front()->isMerge && items.GetNextLevel(*pair.front()),
                    "the tutorial's first item is missing, or cannot be merged");
}

void Abilities(GameManager& game) {
  for (const GameAbility& ability : game.gameAbilityManager->abilityList) {
    for (const int value : ability.values)
      Place("data-ability.csv", ability.id).NeedWithin("a value", value, kFactor);
  }
}

void ChestLevels(GameManager& game) {
  constexpr std::string_view kFile = "data-chest-level.csv";
  const int count = game.chestLevels.size();
  // Levels are counted from 1, so the number of rows is also taken as the highest level. With 9
  // rows and a top level of 10 the complaint is "level 10 is missing".
  Place(kFile).Need(GameUIShop::ChestLevelIsMax(count), fmt::format("level {} is missing", count + 1));
  for (const ChestLevel& level : game.chestLevels) {
    const Place row(kFile, level.level);
    row.NeedWithin("require", level.require, kAmount);
    for (const auto& byQuality : level.chestCardAdd) {
      for (const int cards : byQuality) row.NeedWithin("a number of cards", cards, kStat);
    }
  }
}

void Missions(GameManager& game) {
  for (const MissionData& mission : game.missionDatas) {
    const Place row("data-mission.csv", mission.id);
    row.NeedWithin("goal", mission.goal, kGoal);
    row.NeedWithin("amount_1", mission.amount1, kFactor);
  }
}

void Pass(GameManager& game) {
  // Ids start at 0, so a maximum of 30 needs the rows 0 to 29. Rows beyond that are allowed, but
  // their amounts are checked below as well.
  for (int id = 0; id < PlayerDataManager::PassLevelMax(); ++id) {
    Place("data-pass.csv", id).Need(game.passData.Find(id), "the level is missing");
  }
  for (const PassData& level : game.passData) {
    const Place row("data-pass.csv", level.id);
    row.NeedWithin("freeAmount", level.freeAmount, kStat);
    row.NeedWithin("premiumAmount", level.premiumAmount, kStat);
  }
}

void StartChallenges(GameManager& game) {
  for (const StartChallengeData& task : game.startChallengeDatas) {
    const Place row("data-start-challenge.csv", task.id);
    row.NeedWithin("goal", task.goal, kGoal);
    row.NeedWithin("amount_1", task.amount1, kFactor);
    row.NeedWithin("amount_2", task.amount2, kStat);
  }
}

void Stages(GameManager& game) {
  for (int number = GameCommon::GAME_TUTORIAL_HERO_STAGE; number <= GameCommon::GAME_STAGE_MAX; ++number) {
    const StageInfo* stage = game.gameStageManager->GetByStage(number);
    // Throws when the stage is missing, so the pointer can be dereferenced below.
    Place("data-stage.csv", number).Need(stage, "the stage is missing");
    CheckStage(*stage);
    for (const WaveInfo& wave : stage->waveInfos) CheckWave(wave);
  }
}

void Roulette(GameManager& game) {
  for (int id = 0; id < kRouletteSlots; ++id) {
    // The slots are looked up by text, "0" to "7".
    Place("data-roulette.csv", id).Need(game.rouletteData.Find(std::to_string(id)), "the slot is missing");
  }
  for (const RouletteData& slot : game.rouletteData)
    Place("data-roulette.csv", slot.id).NeedWithin("amount", slot.amount, kStat);
}

}  // namespace tb::table_checks
