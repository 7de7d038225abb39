/*
 * Pins down the rules of play by launching the manager on a small stored record, calling it as the
 * game would, and comparing exact numbers. Fields that a record omits take a new player's values.
 * Tests set table rows before Launch where results depend on them, and reach into the record, the
 * heroes or the fakes for states that play would take long to reach.
 */
#include "common/preference_keys.hpp"
#include "engine/assets/preferences.hpp"
#include "tests/player/player_fixture.hpp"

namespace tb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Rules = PlayerTest;
using enum MissionType;
using enum StartChallengeType;

// Stage 6 is past the point where missions begin to count, and selecting it keeps the play off the
// tutorials.
constexpr std::string_view kUnlocked = R"({"stage":6,"stageCurrent":6})";

TEST_F(Rules, APlayCostsEnergyThatReturnsEveryTwentyMinutes) {
  Launch(R"({"goods":{"Energy":35}})");
  // A play costs 5, so 35 falls to 30, which is still full, and no countdown starts.
  EXPECT_TRUE(player->EnergyPlay());
  EXPECT_EQ(player->EnergyLastTimeGet(), kUnsetTimeA);
  EXPECT_EQ(player->EnergyTimeDisplay(), "");

  EXPECT_TRUE(player->EnergyPlay());
  // The play before this took energy to 25 and started the countdown. The next one must not
  // restart it: 20:00 less 12:55 leaves 07:05.
  RunSeconds(12 * 60 + 55);
  EXPECT_TRUE(player->EnergyPlay());
  EXPECT_EQ(player->EnergyTimeDisplay(), "07 : 05");
  // At exactly twenty minutes the display still shows 20; the unit is there two seconds later.
  RunSeconds(7 * 60 + 5);
  EXPECT_EQ(player->EnergyDisplay(), "20 / 30");
  RunSeconds(2);
  EXPECT_EQ(player->EnergyDisplay(), "21 / 30");

  // Fifty minutes away give two whole units, so 2 becomes 4, still short of the 5 a play costs.
  // The spare ten minutes are not carried over: the next unit is due twenty minutes after the
  // launch at 09:00.
  Launch(R"({"goods":{"Energy":2},"energyLastTime":"2026-03-02T08:10:00"})");
  EXPECT_EQ(player->EnergyNextTimeGet(), At("2026-03-02T09:20:00"));
  EXPECT_FALSE(player->EnergyPlay());
  EXPECT_EQ(player->GoodsGet(Goods::Energy), 4);
}

TEST_F(Rules, TheLevelFollowsExperienceUpToTheTop) {
  Launch();
  for (const auto& [xp, level] : {std::pair{84, 2}, {193, 3}, {313, 4}, {442, 5}, {1169, 10}}) {
    // Starts one point below each threshold: 83 is still level 1, and the single point given next
    // makes it 84 and level 2.
    record().goods[Goods::Xp] = xp - 1;
    EXPECT_EQ(player->LevelGet(), level - 1);
    player->GoodsGive({Rewards::Xp, 1}, true);
    EXPECT_EQ(player->LevelGet(), level);
  }
  EXPECT_EQ(player->LevelUpGold(), 1800);

  record().goods[Goods::Xp] = 400'000;
  // At 400,000 further experience is not added, so the total stays put.
  player->GoodsGive({Rewards::Xp, 25}, true);
  EXPECT_EQ(player->GoodsGet(Goods::Xp), 400'000);
}

TEST_F(Rules, StagesArePlayedInOrderWithTheTutorialsBetween) {
  Launch();
  std::vector<int> order;
  for (int win = 0; win < 7; ++win) {
    // Winning stage 4 selects the equipment tutorial, numbered 0. Stepping right skips it, so 0 is
    // missing from this order but appears on the way back.
    player->StageRight();
    order.push_back(player->StageCurrentGet());
    // The start time stays unset until the win on stage 4 has opened stage 5.
    EXPECT_EQ(record().playerStartTime == kUnsetTimeB, win < 5);
    player->StageIncrease();
  }
  EXPECT_THAT(order, ElementsAre(-1, 1, 2, 3, 4, 5, 6));
  EXPECT_EQ(events.front(), "Stage_Clear_1");

  order.clear();
  for (int step = 0; step < 9; ++step) {
    player->StageLeft();
    order.push_back(player->StageCurrentGet());
  }
  EXPECT_THAT(order, ElementsAre(6, 5, 0, 4, 3, 2, 1, -1, -1));

  Launch(R"({"stage":4,"stageCurrent":4})");
  player->StageIncrease();
  EXPECT_TRUE(player->IsTutorialEquip());
  player->StageIncrease();
  EXPECT_EQ(player->StageCurrentGet(), 5);
  // Once its reward is taken, winning the tutorial again leaves the selection there and the
  // frontier at 5.
  player->TutorialEquipmentRewardGive();
  player->StageLeft();
  player->StageIncrease();
  EXPECT_TRUE(player->IsTutorialEquip());
  EXPECT_EQ(player->StageGet(), 5);
}

TEST_F(Rules, NothingLiesBeyondTheLastStage) {
  // Stage 70 is the last to play. Winning it leads to 71, an end position with no waves and no
  // chests, which further wins do not pass.
  Launch(R"({"stage":70,"stageCurrent":70})");
  player->StageIncrease();
  player->HighestRecordSet(false, 20);
  player->StageIncrease();
  player->StageRight();
  EXPECT_EQ(player->StageGet(), 71);
  EXPECT_EQ(player->StageCurrentGet(), 71);
  EXPECT_EQ(player->StageWaveMax(), 0);
  EXPECT_EQ(player->StageChestWaveCountGet(), 0);
  EXPECT_THAT(record().waveChest, IsEmpty());
}

TEST_F(Rules, EachWaveChestIsEarnedOnceOnTheFrontier) {
  SetWaves(7, 20);
  Launch(R"({"stage":7,"stageCurrent":7})");
  // Twenty waves put chests at 8, 16 and 20. Reaching 12 earns 7-0, which is then taken off the
  // list. A run of 3 does not lower the record, so 17 adds 7-1 without earning 7-0 again.
  player->HighestRecordSet(true, 12);
  EXPECT_THAT(record().waveChest, ElementsAre("7-0"));
  player->StageChestStatusUpdate(7, 0);
  player->HighestRecordSet(true, 3);
  player->HighestRecordSet(true, 17);
  EXPECT_THAT(record().waveChest, ElementsAre("7-1"));

  player->StageLeft();
  // Stage 6 is selected here, behind the frontier, so neither the record nor the chests change.
  // Back on stage 7 the same call earns the last chest and resets the record to 0 for the next
  // stage.
  player->HighestRecordSet(false, 20);
  EXPECT_EQ(record().highestRecord, 17);
  player->StageRight();
  player->HighestRecordSet(false, 20);
  EXPECT_THAT(record().waveChest, ElementsAre("7-1", "7-2"));
  EXPECT_EQ(record().highestRecord, 0);

  Launch();
  player->HighestRecordSet(false, player->StageWaveMax());
  EXPECT_THAT(record().waveChest, IsEmpty());
  player->HighestRecordSet(true, 99);
  EXPECT_THAT(record().waveChest, ElementsAre("t0"));

  // Chests stand at waves 8 and 16 and at the final wave. Where the final wave is itself 16, the
  // two coincide and leave two chests.
  const std::pair<int, std::vector<int>> layouts[] = {
      {8, {8}}, {9, {8, 9}}, {16, {8, 16}}, {40, {8, 16, 40}}};
  for (const auto& [waves, expected] : layouts) {
    std::vector<int> chestWaves;
    for (int i = 0; i < WaveChestCount(waves); ++i) chestWaves.push_back(WaveChestWave(i, waves));
    EXPECT_EQ(chestWaves, expected);
  }
}

TEST_F(Rules, PrizesGrowWithTheStage) {
  Launch(R"({"stage":3,"stageCurrent":3})");
  EXPECT_THAT(player->StageRewardGet(7),
              ElementsAre(std::pair(Rewards::Xp, 25), std::pair(Rewards::Gold, 31)));
  const auto chests = player->StageChestRewardGet(7);
  EXPECT_THAT(chests[0], ElementsAre(RewardsParam{Rewards::Gold, 178}));
  EXPECT_THAT(chests[1], ElementsAre(RewardsParam{Rewards::CardNormal, 11}));
}

TEST_F(Rules, AHeroIsUnlockedWithCardsAndRaisedWithCardsAndGold) {
  Launch(R"({"stage":9,"goods":{"Gold":0}})");
  GameCharacter& elite = hero(Hero::Billy);
  elite.quality = GameQuality::Elite;
  // Billy can be unlocked from stage 10 on, so at stage 9 the cards alone do not help.
  elite.reach = 10;
  player->GoodsGive({Rewards::CardElite, 8, elite.id}, true);
  player->GoodsGive({Rewards::CardElite, 8, -1}, true);
  EXPECT_EQ(player->HeroLevelStatusGet(elite), HeroLevelStatus::Locked);
  EXPECT_FALSE(player->HeroLevelUpIsPossible(elite));

  record().stage = 10;
  // Unlocking takes him from 2 to 3 for cards alone. The next call has no gold to spend and
  // changes nothing; with 500 gold he reaches 4.
  player->HeroLevelUp(elite);
  EXPECT_EQ(player->HeroLevelStatusGet(elite), HeroLevelStatus::Normal);
  player->HeroLevelUp(elite);
  EXPECT_EQ(elite.level, 3);
  player->GoodsGive({Rewards::Gold, 500}, true);
  player->HeroLevelUp(elite);
  // Levels and cards live in the hero object, and SaveHero copies them into the record compared
  // below.
  player->SaveHero();
  EXPECT_EQ(record().hero[Hero::Billy], (HeroValues{4, 0}));
  EXPECT_EQ(player->GoldGet(), 0);
  EXPECT_EQ(player->HeroMaxLevel(), 4);
  // Iceman, Slash and Tai are at level 4 in a new record too, so a count of 1 shows that a stored
  // level alone is not enough.
  EXPECT_EQ(player->HeroLevelAbove(2), 1);

  elite.level = 15;
  EXPECT_FALSE(player->HeroLevelUpIsPossible(elite));
  EXPECT_EQ(player->HeroLevelCard(elite) + player->HeroLevelGold(elite), 0);
  for (const auto& [level, factor] : {std::pair{0, 1.f}, {1, 1.f}, {5, 2.28f}, {15, 4.36f}}) {
    EXPECT_NEAR(player->HeroLevelAttackPowerMultiplierGet(level), factor, 1e-5);
  }
}

TEST_F(Rules, AMissionCountsUpToItsGoalAndPaysOnce) {
  SetMissionGoals(1000, 3);
  Launch(R"({"stage":4,"stageCurrent":4,"mission":{"Daily":[{"Mission":8},{"Mission":0}]}})");
  auto& daily = record().mission[Daily];
  // These 100 gold come at stage 4, before missions count. The win opens stage 5 and selects the
  // tutorial, so the stage clear after it is ignored, while the 900 gold count.
  player->GoodsGive({Rewards::Gold, 100}, true);
  player->StageIncrease();
  player->MissionProgressAdd(Mission::StageClear, 1);
  player->GoodsGive({Rewards::Gold, 900}, true);
  player->MissionRewardGive(Daily, 0);
  EXPECT_EQ(daily[0].Progress, 900) << "nothing counts while missions are locked";
  EXPECT_EQ(daily[1].Progress, 0) << "a tutorial battle does not count";
  EXPECT_FALSE(screens.missionDot);

  // 900 plus 500 stops at the goal of 1000. The second claim below pays nothing, so both badge
  // totals stay at 3.
  player->GoodsGive({Rewards::Gold, 500}, true);
  EXPECT_EQ(daily[0].Progress, 1000);
  EXPECT_TRUE(screens.missionDot);
  player->MissionRewardGive(Daily, 0);
  player->MissionRewardGive(Daily, 0);
  EXPECT_EQ(record().missionBadge[Daily], 3);
  EXPECT_EQ(record().passBadge[PassType::Normal], 3);
  EXPECT_EQ(events.back(), "Mission_RewardGet_Daily_GoldGet");

  // A copy is needed because the refresh changes the list in place; the new mission must be none
  // of those held before.
  const std::vector<MissionValues> before = daily;
  player->MissionRefresh(Daily, 1);
  EXPECT_EQ(std::ranges::count(before, daily[1].Mission, &MissionValues::Mission), 0);
  EXPECT_EQ(daily[1].Refresh, 1);
  EXPECT_EQ(daily[1].RefreshTime, player->TimerGet());
}

TEST_F(Rules, MissionsSortByStateThenProgressAndTiesStayPut) {
  SetMissionGoals(1000, 3);
  tables.missionDatas.Find("Daily_WatchAd")->goal = 0;
  Launch(kUnlocked);
  using enum Mission;
  auto& daily = record().mission[Daily];
  // WatchAd has a goal of 0, already met at progress 0, so it leads. 506 must beat 500, which
  // whole percents would make a tie at 50. GoldUse is claimed and goes last despite its full
  // progress.
  daily = {{GoldUse, 1000, 0, 1}, {MergeHero, 500}, {GoldGet, 506}, {CardGet, 500}, {WatchAd, 0}};
  player->MissionSort(Daily);
  std::vector<Mission> order;
  for (const MissionValues& entry : daily) order.push_back(entry.Mission);
  EXPECT_THAT(order, ElementsAre(WatchAd, GoldGet, MergeHero, CardGet, GoldUse));
}

TEST_F(Rules, BadgesOpenChestsAndPassLevels) {
  Launch(
      R"({"stage":6,"missionBadge":{"Daily":25},"missionReward":{"Daily":1},"passRewardFree":{"Normal":2}})");
  EXPECT_EQ(player->MissionChestStatusGet(Daily, 0), ChestStatus::Got);
  EXPECT_EQ(player->MissionChestStatusGet(Daily, 1), ChestStatus::CanGet);
  EXPECT_EQ(player->MissionChestStatusGet(Daily, 2), ChestStatus::CannotGet);
  player->MissionRedDotUpdate();
  EXPECT_TRUE(screens.missionDot);

  // Twenty badges make a level, counted from 1: 1999 gives 99 whole steps and level 100, and more
  // stays at 100. Two free rewards are taken, so one is open from level 3 on.
  for (const auto& [badges, level] : {std::pair{19, 1}, {20, 2}, {40, 3}, {1999, 100}, {2345, 100}}) {
    record().passBadge[PassType::Normal] = badges;
    EXPECT_EQ(player->PassLevel(), level);
    EXPECT_EQ(player->PassRewardFreeIsPossible(), level > 2);
  }
}

TEST_F(Rules, ChallengeTasksCountFromTheirDayOrFromTheStart) {
  SetChallenge("Day1_HeroStar,5,4,1,1 Day1_GoldGet,100,,1,1 Day2_MonsterKill,9,,1,1 Day5_GoldGet,300,,1,1");
  Launch(kUnlocked);
  const DateTime start = player->TimerGet();
  // The task asks for at least 4, so the call with 3 is not counted. The kill is ignored as well,
  // because its task belongs to a day that has not begun.
  player->StartChallengeProgressAdd(StartChallenge::HeroStar, 1, 3);
  player->StartChallengeProgressAdd(StartChallenge::HeroStar, 1, 4);
  player->StartChallengeProgressAdd(StartChallenge::MonsterKill, 1);
  player->GoodsGive({Rewards::Gold, 150}, true);
  EXPECT_EQ(player->StartChallengeProgressGet(Day1, 0), 1);
  EXPECT_EQ(player->StartChallengeProgressGet(Day1, 1), 150);
  EXPECT_EQ(player->StartChallengeProgressGet(Day2, 0), 0);
  EXPECT_TRUE(screens.challengeDot);

  // Day 2 counts from 24 hours on, and the challenge still runs at exactly 14 days but not a
  // second later, so two of the three kills count.
  for (const TimeSpan age : {TimeSpan(24h), TimeSpan(14 * 24h), TimeSpan(14 * 24h + 1s)}) {
    player->TimerInit(start + age);
    player->StartChallengeProgressAdd(StartChallenge::MonsterKill, 1);
  }
  EXPECT_EQ(player->StartChallengeProgressGet(Day2, 0), 2);
}

TEST_F(Rules, AChallengeClaimPaysTheTappedTaskWhileTheListIsResorted) {
  SetChallenge("Day1_StageClear1,5,,10,20 Day1_GemGet,20,,1,1 Day5_GemGet,500,,1,1");
  Launch(kUnlocked);
  // Sorts the list in the middle of a claim, as a redraw may. Paying by index after that would hit
  // another task, yet the event and the amounts must be those of the task first at index 0.
  screens.onChallengeRedraw = [&] { player->StartChallengeSort(Day1); };
  player->StartChallengeRewardGive(Day1, 0);
  EXPECT_THAT(events, ElementsAre("StartChallenge_RewardGet_Day1_StageClear1"));
  EXPECT_EQ(record().startChallengeBadge, 10);
  EXPECT_EQ(player->GemGet(), 20);
  // The 20 gems just paid meet the goal of GemGet, which moves to the front. The claimed task is
  // now at index 1, and claiming it again adds no gems.
  EXPECT_EQ(player->GameUIPopupStartChallengeItemStatusGet(Day1, 0),
            GameUIPopupStartChallengeItemStatus::CanGet);
  player->StartChallengeRewardGive(Day1, 1);
  EXPECT_EQ(player->GemGet(), 20);
}

TEST_F(Rules, RemindersAreSetForThirtyLocalNoonsWhileSwitchedOn) {
  phone.zone = 4h;
  Launch();
  EXPECT_THAT(phone.reminders, IsEmpty());
  engine().preferences().SetInt(kPrefPush, 1);
  Launch();
  player->PushReset();
  ASSERT_EQ(phone.reminders.size(), 30u);
  // Fire times are local. At 09:00 UTC the phone shows 13:00, past today's noon, so the thirty
  // days run from 3 March to 1 April. Setting them again has to cancel the earlier ones, or the
  // fake would hold more.
  EXPECT_EQ(phone.reminders.front().fireTime, At("2026-03-03T12:00:00"));
  EXPECT_EQ(phone.reminders.back().fireTime, At("2026-04-01T12:00:00"));
}

TEST_F(Rules, ChestsBesideTheSelectionLightItsArrows) {
  SetWaves(5, 20);
  Launch(R"({"stage":6,"stageCurrent":5,"highestRecord":1,"waveChest":["t0","6-0"]})");
  // The tutorial chest t0 lies to the left and lights that arrow. On the right, 6-0 being listed
  // is not enough: the arrow stays dark until the highest record reaches 8, the wave of a first
  // chest.
  EXPECT_TRUE(player->StageChestLeftRedDot());
  EXPECT_FALSE(player->StageChestRightRedDot());
  record().highestRecord = 8;
  EXPECT_TRUE(player->StageChestRightRedDot());
}

}  // namespace
}  // namespace tb
