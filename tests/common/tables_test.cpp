/*
 * Loads the game's tables through TableFixture and checks the records they yield or the message
 * that a bad cell logs. A test first swaps in CSV text with Replace, then runs a loader to its
 * end, then looks at the managers, which are members of the fixture and so keep their records from
 * one load to the next within a test. A test that replaces nothing reads the shipped tables, so
 * its expected ids and counts depend on that data. Stages are joined to enemies while they load,
 * so the enemies have to be loaded before them.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "tests/common/table_fixture.hpp"

namespace tb {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Tables = TableFixture;

const std::string kHeroHeader =
    "id,quality,skillList,skillValues,name,reach,property,personality,attackPower,attackSpeed,attackRange,"
    "splashRange,criticalChance,criticalDamage,skillPower,skillPowerAddIndex,recommend0,recommend1\n";
// The fourteen cells from name to recommend1. With its leading comma it completes a row of which a
// test writes only id, quality, skillList and skillValues.
const std::string kHeroRest = ",Test,0,Ice,Kind,10,1,4,1,10,150,1,0,Bow,Dice\n";
const std::string kEnemyHeader =
    "id,countWave1,countWave20,type,name,health,speed,shieldWave1,shieldWave20,wave,createInterval\n";
const std::string kStageHeader = "id,wave,statMultiplier,battleCount,bgId,bgType,bgIsDay\n";

/// A hero table that ends with hero `id` and those skills. The heroes before it stun.
std::string HeroTable(int id, std::string_view skills, std::string_view values) {
  std::string text = kHeroHeader;
  // Hero ids must count up from 0 without a gap, or the loader refuses the table. For id 3 this
  // writes heroes 0, 1 and 2, so the hero under test stands in row 4, the number that the messages
  // give.
  for (int before = 0; before < id; ++before)
    text += fmt::format("{},Epic,Stun:Always,1", before) + kHeroRest;
  return text + fmt::format("{},Epic,{},{}", id, skills, values) + kHeroRest;
}

template <class Records>
std::vector<int> Ids(const Records& records) {
  // Keeps the order of the records, so ElementsAre can check the order as well as the ids.
  std::vector<int> ids;
  for (const auto* record : records) ids.push_back(record->id);
  return ids;
}

TEST_F(Tables, ABadTableIsReportedOnceWithItsPlace) {
  struct Case {
    // The logged text is only a part of the expected line, chosen to pin down the place and the
    // cause.
    std::string file, text, logged;
  };
  // Rows are counted from 1 below the header, while waves are counted from 0: a stage that asks
  // for 21 waves lacks common wave 20. Where a cell holds several parts, the message quotes both
  // the part and the cell, so "1&&2" reports its empty middle part.
  const std::vector<Case> cases = {
      {"data-ally.csv", kHeroHeader + "0,epic,Stun:Always,1" + kHeroRest,
       R"(data-ally.csv row 1 column "quality": "epic" is not a known name)"},
      {"data-ally.csv", kHeroHeader + "0,Epic,Dot:Always,1&&2" + kHeroRest,
       R"("" in "1&&2" is not a number)"},
      {"data-ally.csv", kHeroHeader + "0,Epic,Stun:Always|Dot:Always,1" + kHeroRest, "fewer than 2 parts"},
      {"data-ally.csv", kHeroHeader + "1,Epic,Stun:Always,1" + kHeroRest, "is not the next hero's id"},
      {"data-enemy.csv", kEnemyHeader + "0,0,5,normal,Slime,1,1,0,0,0,1",
       R"("countWave1": "0" is not above 0)"},
      {"data-item.csv", "id,type,level,amount,isMerge,isTop,postfix\n0,Bow,4,1,1,0,",
       R"(column "level": "4")"},
      {"data-stage.csv", kStageHeader + "5,21,1,3,0,0,1", "stage 5 itemWaveCommon_ is null 20"},
      {"data-stage.csv", kStageHeader + "1,20,1,3,0,0,1", "stage 1 itemWaveDetail_ is null 4"},
      {"data-wave-detail.csv", "stage,wave,enemy\n-1,0,0;99\n-1,1,0\n-1,2,0",
       R"("99" in "0;99" is no position)"},
      {"data-chest-level.csv", "level,require,Bronze,Silver,Gold\n1,5,1&2,1&2&3,1&2&3", R"("Bronze": "1&2")"},
      {"data-mission.csv", "id,goal,reward_1,amount_1\na,1,Badge,1\nb,1,Badge",
       R"(data-mission.csv row 2 column "amount_1": the cell is missing)"},
      {"data-pass.csv", "id,freeReward,freeAmount\n0,Gold,1.5", R"("1.5" is not an integer)"},
      {"data-start-challenge.csv",
       "id,goal,condition,reward_1,amount_1,reward_2,amount_2\nDay6_GemGet,1,,a,1,b,1",
       R"("Day6" in "Day6_GemGet")"},
      {"data-roulette.csv", "id,reward,amount\n0,Gold,1\n0,Gem,1",
       R"(row 2 column "id": "0" is the id of an)"},
  };
  for (const Case& bad : cases) {
    // Read before Replace overwrites it, and written back at the end of the round, so that each
    // case has just one bad table.
    const std::string shipped = *engine().files().Read(kTablesFolder + bad.file);
    Replace(bad.file, bad.text);
    LogCapture log;
    // LoadAll stops at the first loader that fails. The tables before the bad one must therefore
    // load cleanly, and the ones after it add no lines to the log.
    EXPECT_FALSE(LoadAll()) << bad.logged;
    EXPECT_EQ(log.Count(bad.logged), 1) << bad.logged << " in " << testing::PrintToString(log.lines);
    Replace(bad.file, shipped);
  }
  // This relies on the roulette case being the last in the list. Its first row was taken before
  // the second repeated id 0, and no later load has touched the records since.
  EXPECT_EQ(lobby.rouletteData.size(), 1) << "the rows before the bad one stay";
}

TEST_F(Tables, AMissingFileFailsTheLoad) {
  // The strings folder has no tables below it, so the first file that the stage loader asks for is
  // already missing. The wave tables must then not be asked for at all.
  Restart({.dataFolder = ShippedDataFolder() + "/strings"});
  LogCapture log;
  EXPECT_FALSE(LoadStages());
  EXPECT_EQ(log.Count("data-stage.csv"), 1);
  EXPECT_FALSE(log.Contains("data-wave-common.csv"));
}

TEST_F(Tables, ASecondLoadLeavesTheFirstOnesRecordsAndProgressAlone) {
  ASSERT_TRUE(LoadAll());
  GameCharacter* hero = heroes.FindCharacterById(3);
  hero->level = 7;
  hero->card = 12;
  // This reference and the hero pointer are used again after the second load, so the records must
  // stay where they are while the tables are read anew.
  const EnemyInfo& enemy = stages.GetByStage(1)->waveInfos[0].enemyInfos[0];
  const float cost = enemy.CostGet();

  // One chain is at the stages while another begins the enemies again.
  Start(enemies.InitEnemyManager([](bool) {}));
  // The enemies' loader has begun but has not been run to its end, so the stages must cope with an
  // enemy table whose reload is still under way.
  EXPECT_TRUE(LoadStages());
  ASSERT_TRUE(LoadAll());

  // A reload must not append the heroes a second time, so the count still equals the number of
  // enum values.
  EXPECT_EQ(heroes.GetCharacterCount(), kEnumCount<Hero>);
  EXPECT_EQ(hero->name, "Stacy");
  EXPECT_EQ(enemy.CostGet(), cost);
  EXPECT_EQ(heroes.FindCharacterById(3)->level, 7);
  EXPECT_EQ(heroes.FindCharacterById(3)->card, 12);
}

TEST_F(Tables, SkillValuesAreNumberedAcrossAHerosSkills) {
  // A bar separates skills, an ampersand separates values, and a colon comes before the
  // condition's value. The three skills own 1 and 2, then 3 to 6, then 7.
  Replace("data-ally.csv",
          kHeroHeader + "0,Epic,Slow:Always|Tornado:HitCount|Stun:Critical,1&2|3&4&5:6|7" + kHeroRest);
  ASSERT_TRUE(LoadHeroes());
  const GameCharacter& hero = heroes.unitList[0];
  ASSERT_EQ(hero.skillList.size(), 3u);
  EXPECT_FALSE(hero.skillList[0].hasConditionValue);
  // The condition's value 6 is also the last entry of the list, so the second skill takes up four
  // numbers and the third starts at 2 + 4 = 6.
  EXPECT_THAT(hero.skillList[1].valueList, ElementsAre(3, 4, 5, 6));
  EXPECT_EQ(hero.skillList[1].conditionValue, 6);
  EXPECT_EQ(hero.skillList[2].valueStartIndex, 6);
  // The index counts from 0 over all the hero's skills: index 1 is the last value of the first
  // skill, and index 3 is the second value of the second skill.
  EXPECT_EQ(hero.GetSkillValue(1), 2);
  EXPECT_EQ(hero.GetSkillValue(3), 4);
}

TEST_F(Tables, HeroSkillsAreTakenOnlyWhenTheBattleCanCarryThemOut) {
  struct Case {
    int id;
    std::string skills, values;
    /// Empty for a table that is taken.
    std::string refusal;
  };
  // Two rules meet here. Hero 12's first skill rides his laser, so Stun:Chance is refused there
  // but taken as his second skill, and no other hero may have a laser. For the other skills the
  // trigger must fit the effect: Slow acts on hits and cannot use Tile, while NearAttackSpeed acts
  // from the board and cannot use Always.
  const std::vector<Case> cases = {
      {12, "Laser:HitCount", "1&0.1&50:6", ""},
      // The laser strikes with its hero's first skill; the others act on hits as anyone's do.
      {12, "Tornado:HitCount|Stun:Chance", "1.5&0.5&30:9|0.3:15", ""},
      {12, "Dot:Always", "3&40", ""},
      {12, "Stun:Chance", "1&0.1&50:6",
       R"(data-ally.csv row 13 column "skillList": "Stun:Chance" rides the laser of hero 12)"},
      {12, "NearAttackPower:Tile", "8", R"("NearAttackPower:Tile" rides the laser of hero 12)"},
      {12, "Laser:HitCount|Laser:Always", "1&0.1&50:6|1&0.1&50",
       R"("Laser:Always" in "Laser:HitCount|Laser:Always" is a laser, which only hero 12 fires)"},
      {3, "Laser:HitCount", "1&0.1&50:6",
       R"(data-ally.csv row 4 column "skillList": "Laser:HitCount" is a laser)"},
      {0, "SelfAttackPower:Critical|NearCriticalDamage:Tile|GaeSlow:Chance", "3&30|30|2.5&0.5&45:3", ""},
      {0, "Dot:Chance|Slow:Tile", "3&40:30|1&25", R"("Slow:Tile" in "Dot:Chance|Slow:Tile" acts on hits)"},
      {0, "NearAttackSpeed:Always", "8", R"("NearAttackSpeed:Always" acts from the board)"},
  };
  for (const Case& hero : cases) {
    SCOPED_TRACE(hero.skills);
    // The rows written before the tested one never include hero 12, whose rules differ, because no
    // case has a higher id.
    Replace("data-ally.csv", HeroTable(hero.id, hero.skills, hero.values));
    LogCapture log;
    EXPECT_EQ(LoadHeroes(), hero.refusal.empty());
    if (!hero.refusal.empty()) {
      EXPECT_EQ(log.Count(hero.refusal), 1) << testing::PrintToString(log.lines);
    }
  }
}

TEST_F(Tables, HeroListsAndSummonsFollowTheUnlockState) {
  ASSERT_TRUE(LoadHeroes());
  // The roster changes after the load, so the lists must ask it at each call and not remember its
  // state from loading.
  roster.deck = {0, 1, 2, 3, 4, 6};
  roster.locked = {6, 10, 11, 13};
  // Heroes in the deck are left out here even when they are not locked. Hero 6 is both locked and
  // in the deck, and he shows up in the locked list alone.
  EXPECT_THAT(Ids(heroes.UnlockedList()), ElementsAre(5, 7, 8, 9, 12));
  EXPECT_THAT(Ids(heroes.LockedList()), ElementsAre(6, 10, 11, 13));
  // Five are asked for, but only two epic heroes are unlocked and outside the deck. The answer is
  // shorter than the request and repeats nobody.
  EXPECT_THAT(Ids(heroes.SummonRandom(GameQuality::Epic, 5)), UnorderedElementsAre(8, 12));

  std::set<int> drawn;
  // Fifty draws make it all but certain that both candidates turn up if they are equally likely.
  for (int i = 0; i < 50; ++i) drawn.insert(heroes.SummonRandomHeroIndex(Rewards::CardEpic));
  EXPECT_THAT(drawn, ElementsAre(8, 12));

  LogCapture log;
  for (Rewards nobody : {Rewards::Gem, Rewards::CardBilly6, Rewards::CardElite}) {
    // The answer -1 means that there is no hero to give. Only one of the three calls logs it, so a
    // caller has to test for -1 and cannot count on a message.
    EXPECT_EQ(heroes.SummonRandomHeroIndex(nobody), -1);
  }
  EXPECT_EQ(log.Count("SummonRandom"), 1);
}

TEST_F(Tables, StagesJoinTheirWavesAndEnemies) {
  // Enemy 7 sits at position 0 and the boss, enemy 8, at position 1. The wave details below name
  // positions, not ids, so "0;0;1" means two slimes and the golem.
  Replace("data-enemy.csv",
          kEnemyHeader + "7,10,20,normal,Slime,2,0.5,1,4,3,1\n8,2,2,boss,Golem,1,1,0,0,0,1");
  // Stage 71 lies beyond the last stage and ends the reading without failing the load, so the
  // valid row for stage 5 behind it is never reached.
  Replace("data-stage.csv", kStageHeader + "1,17,1.5,3,2,1,1\n71,1,1,3,0,0,1\n5,1,1,3,0,0,1");
  std::string common = "wave,statMultiplier,healthTotal,light\n", detail = "stage,wave,enemy\n";
  // Stage 1 asks for 17 waves, and each of them needs a row in both the common and the detail
  // table.
  for (int i = 0; i < 17; ++i) {
    common += fmt::format("{},1,10,0\n", i);
    detail += fmt::format("1,{},0;0;1\n", i);
  }
  Replace("data-wave-common.csv", common);
  Replace("data-wave-detail.csv", detail);
  ASSERT_TRUE(LoadEnemies() && LoadStages());

  EXPECT_EQ(stages.GetByStage(5), nullptr) << "nothing after a stage beyond the last is read";
  const auto& waves = stages.GetByStage(1)->waveInfos;
  std::string roles;
  for (const WaveInfo& wave : waves) {
    // A wave with several roles shows only the first that matches, so the order of these tests is
    // part of the expected string. Its character at index i belongs to wave i.
    roles += wave.isAbilityWave ? 'A'
             : wave.isStartWave ? 's'
             : wave.isForgeWave ? 'f'
             : wave.isBossWave  ? 'B'
                                : '-';
  }
  EXPECT_EQ(roles, "Af-Bsf-BAf-Bsf-BA");
  ASSERT_EQ(waves[0].enemyInfos.size(), 3u);
  EXPECT_FLOAT_EQ(waves[0].enemyInfos[0].health, 6);
  EXPECT_FLOAT_EQ(waves[0].enemyInfos[0].speed, 1.5f);
  EXPECT_FLOAT_EQ(waves[10].enemyInfos[1].CostGet(), 0.075f);
  EXPECT_EQ(waves[0].enemyInfos[2].enemyData, enemies.GetRandomBoss());

  // The shield goes from 1 to 4, and the change per wave is (4 - 1) / 20 = 0.15.
  EXPECT_FLOAT_EQ(enemies.GetNormalById(7)->shieldChange, 0.15f);
  // Enemy 8 exists but is a boss, so the search among normal enemies must not find it.
  EXPECT_EQ(enemies.GetNormalById(8), nullptr);
  // The table lets enemy 7 in from wave 3, so wave 2 has no normal enemy to offer.
  EXPECT_EQ(enemies.GetRandomNormal(2), nullptr);
  EXPECT_EQ(enemies.GetRandomNormal(3), enemies.GetByIndex(0));
}

TEST_F(Tables, ItemPicksSuitTheWave) {
  ASSERT_TRUE(LoadItems());
  // The waves on either side of each change of level: 4 to 7 mix levels 1 and 2, 8 to 11 give
  // level 2, 12 to 15 mix 2 and 3, and 16 gives level 3.
  const std::map<int, std::set<int>> levelsByWave = {{3, {1}},  {4, {1, 2}},  {7, {1, 2}},  {8, {2}},
                                                     {11, {2}}, {12, {2, 3}}, {15, {2, 3}}, {16, {3}}};
  std::set<size_t> chestSizes;
  for (const auto& [wave, allowed] : levelsByWave) {
    std::set<int> levels;
    bool offeredTwice = false;
    // Two hundred rounds give every allowed level, and a repeated offer, ample chance to occur.
    // Fewer rounds could make the equalities below fail by luck.
    for (int i = 0; i < 200; ++i) {
      const auto offers = items.GetThreeRandomItems(wave), chest = items.GetRandomItems(wave);
      ASSERT_EQ(offers.size(), 3u);
      offeredTwice |= std::set(offers.begin(), offers.end()).size() < 3;
      chestSizes.insert(chest.size());
      levels.insert({offers[0]->level, chest[0]->level});
    }
    EXPECT_EQ(levels, allowed) << "wave " << wave;
    // With one level the three offers are always distinct, while a mixed wave may offer the same
    // item twice.
    EXPECT_EQ(offeredTwice, allowed.size() == 2) << "wave " << wave;
  }
  EXPECT_THAT(chestSizes, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Tables, AShortItemTableGivesWhatItHas) {
  Replace("data-item.csv", "id,type,level,amount,isMerge,isTop,postfix\n0,Dice,1,7.5,0,1,%\n1,Bow,3,1,0,1,");
  ASSERT_TRUE(LoadItems());
  // Wave 1 takes level 1 items and the table has only one, so one offer comes back in place of
  // three. Wave 9 takes level 2, which is absent, and gives an empty list.
  EXPECT_THAT(Ids(items.GetThreeRandomItems(1)), ElementsAre(0));
  EXPECT_TRUE(items.GetRandomItems(9).empty());
  EXPECT_EQ(items.GetNextLevel(*items.GetById(0)), nullptr);
  EXPECT_THAT(items.GetById(0)->GetDesc(), testing::HasSubstr("+7.5%"));
  EXPECT_EQ(items.GetById(1)->GetSellPrice(), 60);
}

TEST_F(Tables, TheChestLevelsGoWhenTheirFetchStartsAndTheOtherTablesWhenTheirTextArrives) {
  ASSERT_TRUE(LoadAll());
  const int missions = lobby.missionDatas.size();
  // Starting a task already runs its first part. No frame passes before the two checks, so they
  // see the chest levels gone and the old missions still in place.
  const TaskHandle chestLevels = Start(lobby.InitChestLevel([](bool) {}));
  const TaskHandle missionDatas = Start(lobby.InitMissionData([](bool) {}));
  EXPECT_TRUE(lobby.chestLevels.empty());
  EXPECT_EQ(lobby.missionDatas.size(), missions);
  while (chestLevels.isRunning() || missionDatas.isRunning()) RunFrames(1);
  EXPECT_FALSE(lobby.chestLevels.empty());
  // The old missions are replaced when the text arrives, not added to, so the count stays the
  // same.
  EXPECT_EQ(lobby.missionDatas.size(), missions);
}

TEST_F(Tables, LobbyCellsHaveTheirShortForms) {
  // Three numbers are needed in each chest cell. A fourth is dropped, as Silver shows, whereas a
  // cell with two fails the load.
  Replace("data-chest-level.csv", "level,require,Bronze,Silver,Gold\n1,5,0&0&0,1&2&3&4,0&0&0");
  // A reward may be given as its enum number instead of its name: 2 stands for Gem.
  Replace("data-roulette.csv", "id,reward,amount\n0,2,10");
  Replace("data-start-challenge.csv",
          "id,goal,condition,reward_1,amount_1,reward_2,amount_2\n"
          "Day3_GemGet,9,,Badge,8,Gem,7\nDay3_HeroStar,1,0,Badge,1,Gem,1\nDay1_GemGet,1,,Badge,1,Gem,1");
  ASSERT_TRUE(LoadAll());
  EXPECT_THAT(lobby.chestLevels[0].chestCardAdd[ToInt(Chest::Silver)], ElementsAre(1, 2, 3));
  EXPECT_EQ(lobby.rouletteData.Find("0")->reward, Rewards::Gem);
  // An empty condition becomes -1, which keeps it apart from a condition that is really 0.
  EXPECT_EQ(lobby.startChallengeDatas[0].condition, -1);
  EXPECT_EQ(lobby.startChallengeDatas[1].condition, 0);
  EXPECT_EQ(lobby.StartChallengeTypeCountGet(StartChallengeType::Day3), 2);
  EXPECT_EQ(lobby.StartChallengeMaxProgressGet("Day3_GemGet"), 9);
  // The amount is that of the first reward, 8, and not the 7 of the second.
  EXPECT_EQ(lobby.StartChallengeRewardAmountGet("Day3_GemGet"), 8);
  // An unknown id answers 0 and needs no check by the caller beforehand.
  EXPECT_EQ(lobby.MissionMaxProgressGet("Daily_Nothing"), 0);
}

}  // namespace
}  // namespace tb
