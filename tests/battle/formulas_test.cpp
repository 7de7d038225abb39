// A hero's numbers and texts, and the ability table, away from any battle.
#include <gmock/gmock.h>

#include "battle/abilities/game_ability_manager.hpp"
#include "battle/battle_app.hpp"
#include "battle/units/ally_info.hpp"
#include "engine/core/log.hpp"
#include "tests/common/table_fixture.hpp"

namespace tb {
namespace {

using ::testing::ElementsAre;

// Each value is also the item's id in the table that the constructor writes, so the enum order and
// the table rows must change together.
enum ItemId { kSword1, kSword2, kSword3, kBow, kStaff, kSmallDice, kDice };

// The fixture is its own BattleApp: heroes and abilities built here ask it for their managers, and
// those come from members, so a test can change a table or Kyle's numbers without starting a
// battle.
class FormulasTest : public TableFixture, public BattleApp {
 protected:
  FormulasTest() {
    // Swords 1 and 2 can merge and sword 3 is the top. The rows marked with % give percentages,
    // the others plain amounts.
    Replace("data-item.csv",
            "id,type,level,amount,isMerge,isTop,postfix\n"
            "0,Sword,1,10,1,0,\n1,Sword,2,25,1,0,\n2,Sword,3,60,0,1,\n3,Bow,1,25,0,1,%\n4,Staff,1,50,0,1,%\n"
            "5,Dice,0,2.5,0,1,%\n6,Dice,1,5,0,1,%\n");
    LoadItems();
    kyle.id = ToInt(Hero::Kyle);
    kyle.level = 1;
    kyle.attackPower = 100;
    kyle.attackSpeed = 1;
    kyle.criticalChance = 10;
    kyle.criticalDamage = 150;
    kyle.skillPower = 5;
    kyle.skillPowerAddIndex = 3;
    AddSkill({3, 20});
    // The 5 stands both in the value list and as the condition value, which makes this skill fire
    // on every fifth hit.
    AddSkill({2, 40, 5}).conditionValue = 5;
  }

  GameSkill& AddSkill(const std::vector<float>& values) {
    GameSkill skill;
    skill.index = static_cast<int>(kyle.skillList.size());
    skill.valueList = values;
    skill.valueListCount = static_cast<int>(values.size());
    // Values are numbered across all skills of the hero. The first skill holds 0 and 1, so the
    // second starts at 2 and holds 2 to 4.
    for (const GameSkill& earlier : kyle.skillList) skill.valueStartIndex += earlier.valueListCount;
    return kyle.skillList.emplace_back(skill);
  }

  // Items go in one by one through ItemAdd, so merges happen on the way and the hero can end up
  // with fewer items than ids.
  AllyInfo Holding(std::initializer_list<int> ids, int stars = 1) {
    AllyInfo hero(*this, 0, kyle, stars);
    for (int id : ids) hero.ItemAdd(*items.GetById(id));
    return hero;
  }

  static std::vector<int> IdsOf(const AllyInfo& hero) {
    std::vector<int> ids;
    for (const GameItem* item : hero.items()) ids.push_back(item->id);
    return ids;
  }

  bool LoadAbilities(const std::string& rows) {
    Replace("data-ability.csv",
            "id,name,type,value0,value1,value2,value3,value4,recommend,stageReach\n" + rows);
    return Load(abilities, &GameAbilityManager::InitAbilityManager);
  }

  GameItemManager& itemManager() override { return items; }
  GameAbilityManager& abilityManager() override { return abilities; }
  GameCharacterManager& characterManager() override { return heroes; }
  GameEnemyManager& enemyManager() override { return enemies; }
  GameStageManager& stageManager() override { return stages; }
  // A formula that reaches for the player or the sound fails its test by this exception instead of
  // reading made-up data.
  PlayerDataManager& player() override { throw std::logic_error("no player"); }
  SoundManager& sound() override { throw std::logic_error("no sound"); }
  // Null stands for being outside a battle.
  GameWorld* battleWorld() override { return nullptr; }
  GameUICore* battleScreen() override { return nullptr; }
  bool IsInitDone() const override { return false; }
  void LogEvent(const std::string&) override {}
  void MerchantOfferShow(std::function<void()>) override {}
  void LobbyHide() override {}
  void LobbyShow() override {}
  bool IsPlayScreenShown() const override { return false; }
  void LevelUpShow() override {}
  void SettingShow() override {}

  GameAbilityManager abilities{this};
  GameCharacter kyle;
};

TEST_F(FormulasTest, StarsBuffsAndItemsEachComeInAtTheirPlace) {
  // Each star above the first multiplies by 1.6: 100 * 1.6 * 1.6 = 256.
  EXPECT_FLOAT_EQ(Holding({}, 3).GetAttackPower(), 256);
  EXPECT_EQ(Holding({}, 4).SellPriceGet(), 480);

  AllyInfo hero = Holding({kSword1, kBow, kDice});
  hero.attackPowerMultiplier = 1.2f;
  hero.attackSpeedMultiplier = 1 / 1.25f;
  hero.criticalDamageAdder = 30;
  // The multiplier applies before the sword's amount: 100 * 1.2 + 10 = 130. The other order would
  // give 132.
  EXPECT_FLOAT_EQ(hero.GetAttackPower(), 130);
  // The buff and the bow each divide the time by 1.25: 1 / 1.25 / 1.25 = 0.64.
  EXPECT_FLOAT_EQ(hero.GetAttackSpeed(), 0.64f);
  EXPECT_FLOAT_EQ(hero.GetCriticalChance(), 15);
  EXPECT_FLOAT_EQ(hero.GetCriticalDamage(), 180);
}

TEST_F(FormulasTest, SkillPowerGoesToOneValueCountedAcrossAllSkills) {
  const AllyInfo hero = Holding({kStaff}, 2);
  EXPECT_FLOAT_EQ(hero.GetSkillValue(0, 1), 20);
  EXPECT_FLOAT_EQ(hero.GetSkillValue(1, 0), 2);
  // The add index 3 is the second skill's value 1, as that skill starts at 2. Two stars give 1.6
  // and the staff 1.5, so 5 grows to 12 and the result is 52.
  EXPECT_FLOAT_EQ(hero.GetSkillValue(1, 1), 40 + 5 * 1.6f * 1.5f);
}

TEST_F(FormulasTest, HitCountSkillsFireOnMultiplesButNotOnTheFirstShot) {
  AllyInfo hero = Holding({});
  std::vector<int> firing;
  // The count starts at 0, which is a multiple of 5 as well, to show that it does not fire.
  for (hero.hitCount = 0; hero.hitCount <= 15; ++hero.hitCount) {
    if (hero.IsHitCountFire(1)) firing.push_back(hero.hitCount);
  }
  EXPECT_THAT(firing, ElementsAre(5, 10, 15));
}

TEST_F(FormulasTest, EqualItemsCollapseAndAFourthIsRefused) {
  // The merge cascades: the two first swords become a second, which then meets the one already
  // held and becomes the third.
  EXPECT_THAT(IdsOf(Holding({kSword1, kSword2, kSword1})), ElementsAre(kSword3));
  EXPECT_THAT(IdsOf(Holding({kSword3, kSword3})), ElementsAre(kSword3, kSword3));

  AllyInfo full = Holding({kSword1, kBow, kStaff});
  EXPECT_FALSE(full.ItemAdd(*items.GetById(kBow)));
  EXPECT_THAT(IdsOf(full), ElementsAre(kSword1, kBow, kStaff));
  // A full hero still takes an item that merges, as the number held does not grow. The merged item
  // goes to the end of the list.
  EXPECT_TRUE(full.ItemAdd(*items.GetById(kSword1)));
  EXPECT_THAT(IdsOf(full), ElementsAre(kBow, kStaff, kSword2));
}

TEST_F(FormulasTest, AShotsCopySeesLaterItemsButNotLaterStars) {
  AllyInfo hero = Holding({});
  const AllyRecord shot = hero.DeepCopy();
  hero.stack = 2;
  hero.ItemAdd(*items.GetById(kSword1));
  // 100 + 10 for the sword added after the copy. Had the copy followed the second star too, it
  // would be 170.
  EXPECT_FLOAT_EQ(shot->GetAttackPower(), 110);
}

TEST_F(FormulasTest, StatTextsRoundHalvesToEvenAndNameWhatItemsAdd) {
  // 0.125 and 150.5 are exact in binary, so they are true halves: rounding to even gives 0.12 and
  // 150, where rounding up would give 0.13 and 151.
  kyle.attackSpeed = 0.125f;
  kyle.criticalDamage = 150.5f;
  const AllyInfo hero = Holding({kSword1, kSmallDice, kDice});
  EXPECT_EQ(hero.GetAttackPowerDisplay(), "<sprite name=\"Sword\">110 (+10)");
  EXPECT_EQ(hero.GetAttackSpeedDisplay(), "<sprite name=\"Bow\">0.12s");
  EXPECT_EQ(hero.GetCriticalChanceDisplay(), "<sprite name=\"Dice\">17.5% (+7.5%)");
  EXPECT_EQ(hero.GetCriticalDamageDisplay(), "150%");
  EXPECT_EQ(hero.GetSkillValueDisplay(1, 1), "45(+<color=#FF80FF>5</color>)");
  EXPECT_THAT(hero.GetSkillDescDisplay(), ::testing::HasSubstr("20%"));
}

TEST_F(FormulasTest, AbilityValuesCloseUpOverEmptyCells) {
  ASSERT_TRUE(LoadAbilities("4,WarmUp,WarmUp,5,,7,,,1,1\n"));
  // The empty cell between 5 and 7 leaves no gap, so a value's index need not match its column.
  EXPECT_THAT(abilities.GetByCode(AbilityCode::WarmUp)->values, ElementsAre(5, 7));

  abilities.SelectAbility(*abilities.GetById(4));
  EXPECT_EQ(abilities.AbilityAttackPowerMultiplier({}), 100) << "outside a battle";
}

TEST_F(FormulasTest, ABadAbilityRowFailsTheTable) {
  // In turn: a name in the wrong case, a word where a number belongs, and a zero as the first
  // value of AgonyOfDeath.
  for (const char* row : {"0,warmup,WarmUp,5,,,,,1,1\n", "0,WarmUp,WarmUp,5,,,,,high,1\n",
                          "0,AgonyOfDeath,AgonyOfDeath,0,5,,,,1,1\n"}) {
    EXPECT_FALSE(LoadAbilities(row)) << row;
    EXPECT_THAT(Problems::Take(), ::testing::Contains(::testing::HasSubstr("data-ability.csv")));
  }
}

}  // namespace
}  // namespace tb
