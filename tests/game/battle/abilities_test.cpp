// The choice of an ability, and what each one does.
#include "battle/panels/game_ui_core_ability.hpp"
#include "engine/scene/path.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace tb {
namespace {

using enum AbilityCode;

class AbilitiesTest : public BattleFixture {
 protected:
  void WaveStart() {
    // The effects run as a task over several frames, so the driver has to run until it ends before
    // results are read.
    const TaskHandle effects = core().StartTask(abilities().AbilityWaveStart());
    driver().WaitUntil([&] { return !effects.isRunning(); });
  }

  std::vector<const GameItem*> Several(int count, std::string_view type) {
    // The count cannot turn into a pointer, so these braces make a vector that holds the same item
    // count times.
    return {std::size_t(count), &ItemOf(type, 3)};
  }
};

TEST_F(AbilitiesTest, ThePanelHoldsTheBattleUntilOneCardIsPicked) {
  Begin(4);
  Wait(5);
  EXPECT_EQ(Time::scale(), 0);
  // Copied before the pick, to compare with afterwards.
  const auto offers = core().ability->abilities;
  ASSERT_EQ(offers.size(), 3u);
  // The second tap comes while the first card is being taken and must not add another ability.
  Run("tap ability/row0/card1\n tap ability/row0/card2\n wait 1.1");
  EXPECT_THAT(abilities().abilityListGot, ::testing::ElementsAre(offers[1]));
  EXPECT_EQ(Time::scale(), 1);

  // The draw is random, so it is repeated to show that a picked ability does not return and that
  // none beyond stage 4 is offered.
  for (int draw = 0; draw < 50; ++draw) {
    for (const GameAbility* offer : abilities().GetThreeRandomAbilitys()) {
      EXPECT_NE(offer, offers[1]);
      EXPECT_LE(offer->stageReach, 4);
    }
  }
  Run("tap @PauseClick");
  EXPECT_EQ(TextAt("pause/row0/card0/name"), offers[1]->GetDisplayName());
}

TEST_F(AbilitiesTest, ThePanelShowsWhatIsLeftAndStaysShutWithNothing) {
  BeginQuiet();
  // Leaves a single ability within reach, so the panel has one card and, once that is picked,
  // nothing to show.
  for (GameAbility& ability : abilities().abilityList) ability.stageReach = ability.code == WarmUp ? 1 : 99;
  core().ability->Show();
  Wait(1);
  EXPECT_FALSE(IsVisible("ability/row0/card1"));
  Run("tap ability/row0/card0\n wait 1.1");
  core().ability->Show();
  EXPECT_FALSE(core().ability->IsShow());
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(AbilitiesTest, StatAbilitiesRaiseTheirMultipliers) {
  BeginQuiet();
  struct Case {
    AbilityCode code;
    std::vector<int> values;
    std::vector<const GameItem*> held;
    /// Attack power, attack speed, skill power, critical damage.
    std::array<float, 4> percent;
  };
  // The values are percentages where 100 changes nothing. WarmUp gives 5 at the pick and 2 at the
  // wave, hence 107. The sword, bow and staff abilities need three items of their type, and
  // NoPossessions needs empty hands.
  const Case cases[] = {
      {WarmUp, {5, 2}, {}, {107, 100, 100, 100}},
      {SuperBeneficialEffect, {12}, {}, {112, 112, 100, 100}},
      {NoPossessions, {30}, {}, {130, 100, 100, 100}},
      {NoPossessions, {30}, Several(1, "Bow"), {100, 100, 100, 100}},
      {AgonyOfDeath, {10, 5}, {}, {120, 100, 100, 120}},
      {ThreeSwordStyle, {3, 90}, Several(3, "Sword"), {190, 100, 100, 100}},
      {ThreeSwordStyle, {3, 90}, Several(3, "Bow"), {100, 100, 100, 100}},
      {ArcherKing, {3, 45}, Several(3, "Bow"), {145, 145, 100, 100}},
      {ArcherKing, {3, 45}, Several(2, "Bow"), {100, 100, 100, 100}},
      {MagicStaff, {3, 120}, Several(3, "Staff"), {100, 100, 220, 100}},
  };
  // The loss matters to AgonyOfDeath: with 400 of 1000 gone, 5 for every 10 percent lost makes 20.
  core().hpUpdate(-400);
  for (const auto& [code, values, held, percent] : cases) {
    // Drops the ability of the case before, whose bonus would otherwise add to this one.
    abilities().InitGame();
    Pick(code, values);
    WaveStart();
    EXPECT_THAT(
        (std::array{
            abilities().AbilityAttackPowerMultiplier(held), abilities().AbilityAttackSpeedMultiplier(held),
            abilities().AbilitySkillPowerMultiplier(held), abilities().AbilityCriticalDamageMultiplier()}),
        ::testing::Pointwise(::testing::FloatEq(), percent))
        << NameOf(code);
  }
}

TEST_F(AbilitiesTest, IncomeAbilitiesPayAtThePickAndAtEachWave) {
  BeginQuiet();
  core().ruby = 45;
  Pick(LoanShark, {10});
  Pick(Pickpocket1, {50, 7});
  Pick(Pickpocket2, {60, 15});
  Pick(EurekaMoment, {});
  WaveStart();
  // The pick adds 50 to the 45. At the wave, 10 percent of 95 gives 9 and the pickpocket 7, so the
  // interest is counted before the 7 arrives.
  EXPECT_EQ(core().ruby, 95 + 9 + 7);
  EXPECT_EQ(core().emerald, 75);
  ASSERT_NE(ItemOn(9), nullptr);
  EXPECT_EQ(ItemOn(9)->level, 1);
}

TEST_F(AbilitiesTest, BountiesGrowWithTheWaveAndWithExtortion) {
  BeginQuiet();
  GameEnemy boss = slime;
  boss.type = "boss";
  boss.cost = 0.2f;
  const auto bounty = [&](int wave, const GameEnemy& kind) {
    core().wave = wave;
    core().ruby = core().emerald = 0;
    Spawn(1, 0, &kind).DebugKill();
    // Long enough for the enemy to fade and return to the pool, where the next spawn finds it.
    Wait(1.1f);
    return std::pair(core().ruby, core().emerald);
  };
  EXPECT_EQ(bounty(1, slime), std::pair(10, 0));
  EXPECT_EQ(bounty(10, slime), std::pair(19, 0));
  EXPECT_EQ(bounty(16, boss), std::pair(91, 40));
  Pick(Extortion1, {25});
  Pick(Extortion2, {62});
  // A quarter more than 91 is 113.75 and 62 percent more than 40 is 64.8; 113 and 65 are expected.
  EXPECT_EQ(bounty(16, boss), std::pair(113, 65));
  EXPECT_EQ(world().poolEnemy.All().size(), 1u) << "a faded enemy is used again";
}

TEST_F(AbilitiesTest, TheMerchantsAbilitiesMakeRerollsFreeThenCheap) {
  BeginQuiet();
  core().EmeraldUpdate(20, false);
  Pick(FreeReroll, {1});
  Pick(RerollDiscount, {3});
  // The one free reroll is used up here, so the next costs 3 of the 20 emeralds.
  Run("tap @MerchantClick\n wait 2\n tap @RefreshClick\n wait 2");
  EXPECT_EQ(core().emerald, 20);
  Run("tap @RefreshClick");
  EXPECT_EQ(core().emerald, 17);
}

TEST_F(AbilitiesTest, TheBaseIsStruckEveryTwoSecondsAndRevivesOnce) {
  BeginQuiet();
  Pick(RevivalFromDeath, {1, 70});
  slime.cost = 4;
  Spawn(core().monsterPath->length());
  // A strike takes 600. The second would bring 400 below zero, so the base revives with 70
  // percent, 700; the third leaves 100 and the fourth ends the battle. The checks fall on odd
  // seconds, between the strikes.
  for (float hp : {1000.f, 400.f, 700.f, 100.f}) {
    Wait(1);
    EXPECT_NEAR(core().hp, hp, 0.01f);
    Wait(1);
  }
  Wait(1);
  EXPECT_EQ(core().status, Status::End);
}

}  // namespace
}  // namespace tb
