// What the game's rules rely on in the shipped tables and texts.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "common/game_common.hpp"
#include "engine/assets/files.hpp"
#include "engine/assets/localization.hpp"
#include "engine/core/log.hpp"
#include "tests/common/table_fixture.hpp"

namespace tb {
namespace {

using testing::ElementsAre;

/// The numbers of the placeholders in a text.
std::set<int> Placeholders(std::string_view text) {
  std::set<int> numbers;
  for (int n = 0; n < 10; ++n) {
    // The doubled braces are escapes, so for 0 this looks for {0}. Placeholders of two digits are
    // not seen.
    if (text.find(fmt::format("{{{}}}", n)) != text.npos) numbers.insert(n);
  }
  return numbers;
}

// The placeholders that a text with this many arguments must have: 2 gives 0 and 1, and 0 gives
// the empty set.
std::set<int> FirstNumbers(int count) {
  std::set<int> numbers;
  for (int n = 0; n < count; ++n) numbers.insert(n);
  return numbers;
}

/// The types of the enemies that walk in a wave: each entry is sent over an equal share of the wave's cost.
std::multiset<std::string> Walkers(const WaveInfo& wave) {
  std::multiset<std::string> types;
  for (float cost = 0; cost < 1;) {
    // With two entries that cost 0.25 each, the first is sent at 0 and 0.25 and the second at 0.5
    // and 0.75, four walkers in all. A wave without entries throws here.
    const EnemyInfo& enemy = wave.enemyInfos.at(static_cast<size_t>(cost * wave.enemyInfos.size()));
    types.insert(enemy.enemyData->type);
    // An enemy that costs nothing would keep this loop running forever.
    cost += enemy.CostGet();
  }
  return types;
}

// Loads the real tables once for each test and checks them against what the code takes for
// granted. A failure here usually means that a table or a text was edited without the rule that
// depends on it.
class ShippedContent : public TableFixture {
 protected:
  // A fatal failure in SetUp keeps the test body from running on half-loaded tables.
  void SetUp() override { ASSERT_TRUE(LoadAll()); }

  /// The key has a text that takes exactly that many arguments.
  void ExpectText(const std::string& key, int arguments = 0) {
    const std::string* text = engine().localization().Find(key);
    // This leaves only the helper, not the test, so one run reports every missing key.
    ASSERT_NE(text, nullptr) << key;
    // The sets must be equal: a text for two arguments that uses {0} and {2} fails, as does one
    // that leaves an argument out.
    EXPECT_EQ(Placeholders(*text), FirstNumbers(arguments)) << key;
  }
};

TEST_F(ShippedContent, HeroesFitANewPlayersLevels) {
  // Fatal, because the code below indexes the list by hero and turns ids back into heroes.
  ASSERT_EQ(heroes.GetCharacterCount(), kEnumCount<Hero>);
  std::map<GameQuality, std::vector<int>> ids;
  for (const GameCharacter& hero : heroes.unitList) {
    ids[hero.quality].push_back(hero.id);
    EXPECT_EQ(hero.name, NameOf(static_cast<Hero>(hero.id)));
    // Holds both ways: the heroes whose ids fill the slots are there from the start, and no other
    // hero is.
    EXPECT_EQ(hero.reach == 0, hero.id < heroes.HeroSlotCount()) << hero.name;
  }
  EXPECT_THAT(ids[GameQuality::Elite], ElementsAre(6, 10, 11));
  EXPECT_THAT(ids[GameQuality::Epic], ElementsAre(8, 12, 13));
  EXPECT_EQ(ids[GameQuality::Normal].size(), 8u);
  // Card rewards of every quality must find a hero once the missions open.
  for (Hero first : {Hero::Billy, Hero::Iceman}) {
    EXPECT_LE(heroes.unitList[ToInt(first)].reach, GameCommon::GAME_MISSION_UNLOCK_STAGE);
  }
}

TEST_F(ShippedContent, HeroSkillsAreWhatTheBattleReads) {
  using enum GameSkillCondition;
  // Indexed by the numeric value of the skill type, so a new or moved type needs its entry here at
  // the same place.
  constexpr std::array kValuesByType{2, 2, 2, 1, 1, 1, 2, 1, 2, 2, 3, 3, 3};
  std::set<GameSkillType> types;
  std::set<GameSkillCondition> conditions;
  std::set<GameProperty> elements;
  std::set<std::pair<bool, bool>> attacks;
  for (const GameCharacter& hero : heroes.unitList) {
    SCOPED_TRACE(hero.name);
    const bool isArea = hero.splashRange == GameCommon::GAME_HERO_ATTACK_TYPE_AREA_CODE;
    EXPECT_TRUE(isArea || hero.splashRange == GameCommon::GAME_HERO_ATTACK_TYPE_SINGLE_CODE);
    // Pairs of area or single with near or far. The check for 4 after the loop asks for each
    // combination at least once.
    attacks.insert({isArea, hero.attackRange == GameCommon::GAME_HERO_ATTACK_RANGE_NEAR_CODE});
    elements.insert(hero.property);
    int valueCount = 0;
    for (const GameSkill& skill : hero.skillList) {
      types.insert(skill.type);
      conditions.insert(skill.condition);
      valueCount += skill.valueListCount;
      EXPECT_EQ(skill.hasConditionValue, skill.condition == Chance || skill.condition == HitCount);
      // A chance or hit count is stored as one more value, so a type with 2 values has 3 under
      // such a condition.
      EXPECT_EQ(skill.valueListCount, kValuesByType[ToInt(skill.type)] + skill.hasConditionValue);
      EXPECT_EQ(skill.condition == Tile, NameOf(skill.type).starts_with("Near"));
      // The zone of a single shot would float above the path.
      EXPECT_TRUE(skill.type != GameSkillType::GaeSlow || (isArea && skill.condition == HitCount));
    }
    // The index counts over all the hero's skills, as in the formulas. One past the end would let
    // skill power strengthen nothing.
    EXPECT_LT(hero.skillPowerAddIndex, valueCount);
    ExpectText(fmt::format("hero.id{}.name", hero.id));
    // One text describes all the skills together and takes every value of each as an argument.
    ExpectText(fmt::format("hero.id{}.skill", hero.id), valueCount);
  }
  // Each set holds a kind once, so a size equal to the enum's count means that no kind goes unused
  // by the heroes.
  EXPECT_EQ(std::ssize(types), kEnumCount<GameSkillType>);
  EXPECT_EQ(std::ssize(conditions), kEnumCount<GameSkillCondition>);
  EXPECT_EQ(std::ssize(elements), kEnumCount<GameProperty>);
  EXPECT_EQ(attacks.size(), 4u);

  const GameCharacter& slash = heroes.unitList[ToInt(Hero::Slash)];
  EXPECT_EQ(slash.skillList[0].type, GameSkillType::Laser);
  EXPECT_EQ(slash.GetSkillValue(3), slash.skillList[0].conditionValue);
}

TEST_F(ShippedContent, ItemsFormFourChains) {
  std::string chains;
  for (const GameItem& item : items.itemList) {
    // An item with a successor is followed by an arrow and the last of a chain by a space, so one
    // string shows levels, order and links at once.
    chains += fmt::format("{}{}{}", item.type, item.level, items.GetNextLevel(item) ? ">" : " ");
    // An item's id is its position in the list, so rows can't be reordered or left out without
    // renumbering.
    EXPECT_EQ(&item, &items.itemList[item.id]);
    EXPECT_TRUE(item.image && item.frame) << item.id;
    ExpectText(fmt::format("item.id{}.name", item.id));
    // The description is shared by all levels of a type, with the amount left as its argument.
    ExpectText("item." + item.type + ".desc", 1);
  }
  EXPECT_EQ(chains,
            "Sword1>Sword2>Sword3 Bow0>Bow1>Bow2>Bow3 Staff0>Staff1>Staff2>Staff3 Dice0>Dice1>Dice2>Dice3 ");
}

TEST_F(ShippedContent, EnemiesComeInEveryKind) {
  std::map<std::string, int> kinds;
  for (const GameEnemy& enemy : enemies.enemyList) {
    ++kinds[enemy.type];
    // The cost is what moves a wave forward, so it has to stay above zero.
    EXPECT_GT(enemy.CostGet(19), 0) << enemy.name;
    ExpectText(fmt::format("enemy.id{}.name", enemy.id));
  }
  // A kind absent from the table is created here with 0, so it fails the check instead of
  // throwing.
  EXPECT_GE(kinds["normal"], 8);
  EXPECT_GE(kinds["elite"], 3);
  EXPECT_GE(kinds["boss"], 4);
}

TEST_F(ShippedContent, StagesAreMadeOfWholeGroupsOfWaves) {
  std::set<std::pair<int, int>> backgrounds;
  std::set<const GameEnemy*> met;
  for (int number = 1; number <= GameCommon::GAME_STAGE_MAX; ++number) {
    SCOPED_TRACE(number);
    const StageInfo* stage = stages.GetByStage(number);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->waveCount % 4, 0);
    // Holds both ways: stages from 5 on have exactly 20 waves, and the earlier ones have some
    // other number.
    EXPECT_EQ(stage->waveCount == 20, number >= 5);
    backgrounds.insert({stage->backgroundInfo.id, stage->backgroundInfo.type});
    for (const WaveInfo& wave : stage->waveInfos) {
      // The flag counts as 0 or 1, so a forge wave has exactly one elite and any other wave none.
      // Bosses follow the same rule below.
      EXPECT_EQ(Walkers(wave).count("elite"), wave.isForgeWave) << "wave index " << wave.wave;
      EXPECT_EQ(Walkers(wave).count("boss"), wave.isBossWave) << "wave index " << wave.wave;
      for (const EnemyInfo& enemy : wave.enemyInfos) met.insert(enemy.enemyData);
    }
  }
  EXPECT_GE(backgrounds.size(), 15u);
  // Every enemy of the table must appear in at least one stage.
  EXPECT_EQ(std::ssize(met), enemies.enemyList.size());

  const auto& day = stages.GetByStage(5)->waveInfos;
  // The light never falls during a stage, and it runs the full way from 0 to 1.
  EXPECT_TRUE(std::ranges::is_sorted(day, {}, &WaveInfo::light));
  EXPECT_EQ(day.front().light, 0);
  EXPECT_EQ(day.back().light, 1);
}

TEST_F(ShippedContent, TheTutorialStagesFitTheirScripts) {
  const StageInfo* heroStage = stages.GetByStage(GameCommon::GAME_TUTORIAL_HERO_STAGE);
  const StageInfo* equipStage = stages.GetByStage(GameCommon::GAME_TUTORIAL_EQUIP_STAGE);
  ASSERT_TRUE(heroStage && equipStage);
  EXPECT_EQ(heroStage->waveCount, 3);
  EXPECT_EQ(heroStage->battleCount, 3);
  ASSERT_EQ(equipStage->waveCount, 2);

  // The elite leads the first wave and, with the tutorial's bonus, pays for the merchant's sword.
  constexpr int kBonus = 25;
  const EnemyInfo& elite = equipStage->waveInfos[0].enemyInfos[0];
  EXPECT_EQ(elite.enemyData->type, "elite");
  EXPECT_EQ(Walkers(equipStage->waveInfos[0]).count("elite"), 1u);
  EXPECT_EQ(items.GetById(1)->GetBuyPrice(), 60);
  // The product is cut to a whole number before the bonus is added, so the elite must bring at
  // least 35: with 34 the sum is 59 and the sword stays out of reach.
  EXPECT_GE(static_cast<int>(elite.CostGet() * 100) + kBonus, 60);
}

TEST_F(ShippedContent, AbilitiesHaveTheValuesThatTheirEffectsRead) {
  // How many values each ability must have. Names are struck off as their rows come by, so what is
  // left at the end is missing from the table.
  std::map<std::string, int> valueCounts = {{"WarmUp", 2},           {"SuperBeneficialEffect", 1},
                                            {"RerollDiscount", 1},   {"FreeReroll", 1},
                                            {"NoPossessions", 1},    {"AgonyOfDeath", 2},
                                            {"RevivalFromDeath", 2}, {"ThreeSwordStyle", 2},
                                            {"ArcherKing", 2},       {"MagicStaff", 2},
                                            {"EurekaMoment", 0},     {"LoanShark", 1},
                                            {"Extortion1", 1},       {"Extortion2", 1},
                                            {"Pickpocket1", 2},      {"Pickpocket2", 2}};
  const std::set<std::string> needMerchant = {"RerollDiscount", "FreeReroll", "Extortion2", "Pickpocket2"};
  const std::set<std::string> needThreeItems = {"ThreeSwordStyle", "ArcherKing", "MagicStaff"};
  int atFirstStage = 0;
  // Reads the raw rows, because the loaded abilities have their values closed up and would hide an
  // empty cell in between.
  for (const TableRow& row :
       TableRow::ReadAll("abilities", *engine().files().Read("tables/data-ability.csv"))) {
    const std::string name = row["name"].Text();
    SCOPED_TRACE(name);
    // Throws for an unknown name, and for a repeated one too, since its first row has already been
    // struck off.
    const int count = valueCounts.at(name);
    valueCounts.erase(name);
    // The values must fill the columns from the left. After a gap the later ones would move down
    // and be read as something else.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row[fmt::format("value{}", i)].IntIfAny().has_value(), i < count);
    EXPECT_TRUE(!needThreeItems.contains(name) || row["value0"].Int() == 3);
    EXPECT_TRUE(!needMerchant.contains(name) || row["stageReach"].Int() >= 5);
    EXPECT_TRUE(Sprite::Find("_game/Ability/" + row["type"].Text()));
    // The comparison adds 1 or 0.
    atFirstStage += row["stageReach"].Int() <= 1;
    ExpectText("core.ability.name." + row["id"].Text());
    ExpectText("core.ability.desc." + row["id"].Text(), count);
  }
  EXPECT_TRUE(valueCounts.empty());
  EXPECT_GE(atFirstStage, 5);
}

TEST_F(ShippedContent, TheLobbyFindsEveryRowThatItAsksFor) {
  ASSERT_EQ(lobby.chestLevels.size(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lobby.chestLevels[i].level, i + 1);

  for (Mission mission : EnumValues<Mission>()) {
    ExpectText(fmt::format("mission.{}", NameOf(mission)));
    for (MissionType type : EnumValues<MissionType>()) {
      const std::string id = MissionData::Id(type, mission);
      EXPECT_GT(lobby.MissionMaxProgressGet(id), 0) << id;
      EXPECT_EQ(lobby.MissionRewardAmountGet(id), GameCommon::GAME_MISSION_BADGE.at(type)) << id;
    }
  }

  // The pass and the roulette draw no hero for a reward, so cards would go to nobody.
  for (int id = 0; id < 100; ++id) {
    // The ids must run from 0 to 99 without a gap, since each is looked up by its number.
    const PassData* level = lobby.passData.Find(id);
    ASSERT_NE(level, nullptr) << id;
    // Relies on the order of the rewards: the cards start at CardNormal, and anything that sorts
    // below it is no card. A reward inserted into the enum can change what this proves.
    EXPECT_LT(std::max(level->freeReward, level->premiumReward), Rewards::CardNormal) << id;
  }
  for (int id = 0; id < 8; ++id) {
    const RouletteData* slot = lobby.rouletteData.Find(std::to_string(id));
    ASSERT_NE(slot, nullptr) << id;
    EXPECT_LT(slot->reward, Rewards::CardNormal) << id;
  }
}

TEST_F(ShippedContent, TheStartChallengeCanBeFinished) {
  using enum StartChallenge;
  const std::set accumulating = {EnergyUse, GoldGet, GemGet, ChestOpenBronze, ChestOpenSilver, ChestOpenGold};
  int badges = 0;
  for (const StartChallengeData& task : lobby.startChallengeDatas) {
    SCOPED_TRACE(task.id);
    const StartChallenge kind = task.GetStartChallenge();
    const bool hasCondition = kind == HeroStar || kind == HeroLevelAbove3;
    badges += task.amount1;
    EXPECT_EQ(task.condition != -1, hasCondition);
    // The last day's task keeps the count for all days, and stops counting at its own goal.
    if (accumulating.contains(kind)) {
      // If an earlier day asked for 50 and the last day's count stopped at 30, the earlier task
      // could never be finished.
      EXPECT_GE(lobby.StartChallengeMaxProgressGet(StartChallengeData::Id(StartChallengeType::Day5, kind)),
                task.goal);
    }
    ExpectText(fmt::format("popup.startChallenge.{}", NameOf(kind)),
               hasCondition || kind == MonsterKill ? 2 : 1);
    if (kind == HeroStar) ExpectText(fmt::format("hero.star{}", task.condition));
    if (kind == MonsterKill) ExpectText(fmt::format("enemy.id{}.name", task.condition));
  }
  // Finishing all tasks has to bring enough badges for the last chest.
  EXPECT_GE(badges, GameCommon::GAME_START_CHALLENGE_CHEST.back().badgeRequire);
  for (auto day : EnumValues<StartChallengeType>()) EXPECT_GT(lobby.StartChallengeTypeCountGet(day), 0);
}

TEST_F(ShippedContent, EveryLanguageHasTheSameKeysAndPlaceholders) {
  const Localization& texts = engine().localization();
  const auto& english = texts.table(Localization::kEnglish);
  for (int language = 0; language < std::ssize(Localization::kCodes); ++language) {
    SCOPED_TRACE(Localization::kCodes[language]);
    // Equal sizes, together with every key being found in English, mean that the two key sets are
    // the same.
    EXPECT_EQ(texts.table(language).size(), english.size());
    for (const auto& [key, text] : texts.table(language)) {
      ASSERT_TRUE(english.contains(key)) << key;
      EXPECT_FALSE(text.empty()) << key;
      // Only the set of numbers is compared, so a translation may change their order or repeat
      // one.
      EXPECT_EQ(Placeholders(text), Placeholders(english.at(key))) << key;
    }
  }
}

}  // namespace
}  // namespace tb
