// Whole battles: waves, the two endings, and what they leave behind.
#include <fmt/core.h>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace tb {
namespace {

// Adds a way to push a battle through its waves without depending on how strong the heroes are.
class FlowTest : public BattleFixture {
 protected:
  /// Answers the panels and kills every enemy as it appears, until the condition holds.
  void SlayUntil(const std::function<bool()>& done) {
    // Enemies die before the condition is asked, so it sees the field after the kills. A failed
    // assertion leaves just this helper, and the calling test goes on with its next line.
    ASSERT_TRUE(driver().WaitUntil(
        [&] {
          for (Enemy* enemy : world().EnemiesAlive()) enemy->DebugKill();
          return done();
        },
        200));
  }
};

TEST_F(FlowTest, ACasualPlayerWinsTheFirstStageAndTheServerKnows) {
  Begin(1);
  const int gold = player().GoldGet();
  EXPECT_EQ(Run("play casual")["won"], true);
  EXPECT_TRUE(IsVisible("success/victory"));
  // The claim screen appears before the server's copy is read, so time is left for the result to
  // be stored.
  Wait(4);
  EXPECT_EQ(Run("stored")["stage"], 2);
  EXPECT_GE(player().GoldGet() - gold, 80);
}

TEST_F(FlowTest, AnIdlePlayerLosesItAndTheServerKnows) {
  Begin(1);
  const Json result = Run("play idle");
  EXPECT_EQ(result["won"], false);
  // The wave in which the player fell does not count: losing in wave 3 means 2 cleared. The panel
  // and the stored record must agree on that number, and the stage stays at 1.
  const int cleared = result["wave"].get<int>() - 1;
  EXPECT_EQ(TextAt("success/stage"), Localized("core.wave", {std::to_string(cleared)}));
  Wait(4);
  EXPECT_EQ(Run("stored")["stage"], 1);
  EXPECT_EQ(Run("stored")["highestRecord"], cleared);
}

TEST_F(FlowTest, ADoubleTapOnTheClaimDoesNotStartTheNextBattle) {
  Begin(3);
  Run("play idle");
  const int energy = Run("record")["goods"]["Energy"];
  // Both taps run with no wait between them, as a quick double tap would. The second must neither
  // open a battle nor take energy; half a second later the same tap does both.
  Run("tap @GameOverSuccessClaimClick\n tap @GameUIPlay.PlayClick");
  EXPECT_TRUE(Run("state")["battle"].is_null());
  EXPECT_EQ(Run("record")["goods"]["Energy"], energy);
  Run("wait 0.5\n tap @GameUIPlay.PlayClick\n until %GameUICore");
  EXPECT_EQ(Run("record")["goods"]["Energy"], energy - PlayerDataManager::kPlayEnergy);
}

TEST_F(FlowTest, TheSameSeedGivesTheSameBattleDrawnOrNot) {
  // Each call boots the game again and plays the same script but for the middle command, so a
  // difference between the two states can come from that command alone.
  const auto battleAfter = [&](std::string_view look) {
    Begin(6);
    Run(fmt::format("play casual 3\n {}\n play casual 6", look));
    return Run("state")["battle"];
  };
  const Json undrawn = battleAfter("wait 1");
  EXPECT_EQ(battleAfter("bench 30"), undrawn);
}

TEST_F(FlowTest, ABossHoldsTheNextWaveUntilItDiesAndStartNowCutsTheBreatherShort) {
  BeginQuiet(4);
  // The large health pool keeps the idle player alive through the minute in which the boss is left
  // standing.
  core().hp = core().hpMax = 1e6;
  core().DebugWaveGo(4);
  Wait(60);
  EXPECT_EQ(core().wave, 4);
  SlayUntil([&] { return core().status == Status::WaveClear; });
  // A pause follows the boss's death, so the wave number has not moved yet; the five seconds after
  // it bring wave 5.
  Wait(2.4f);
  EXPECT_EQ(core().wave, 4);

  Run("wait 5");
  EXPECT_EQ(core().wave, 5);
  EXPECT_GT(core().time, 20);
  // More than 20 seconds are still on the clock, so enemies within one second must come from the
  // button.
  Run("tap @StartNowClick\n wait 1");
  EXPECT_GT(core().EnemyCount(), 0);
}

TEST_F(FlowTest, AKillDuringTheEndEffectStartsNothing) {
  BeginQuiet(4);
  core().DebugWaveGo(4);
  // With the whole wave on the field, the kills below could clear it, which is the event that must
  // not start another wave or choice.
  driver().WaitUntil([&] { return core().WaveEnemyAllCreated(); }, 30);
  const LogCapture log;
  Run("tap @PauseClick\n tap @PauseExitClick\n tap @PauseExitPopupClick");
  // Gold is read after the exit was confirmed, so that what the ending itself pays at once is not
  // mistaken for a reward from the kills.
  const int gold = player().GoldGet();
  SlayUntil([&] { return IsVisible("Button_Claim"); });
  Wait(10);
  EXPECT_EQ(core().status, Status::End);
  EXPECT_EQ(core().wave, 4);
  EXPECT_EQ(player().GoldGet(), gold);
  EXPECT_FALSE(log.Contains("WaveReadySelect()"));
}

TEST_F(FlowTest, TheFirstWinOfStageFourGrantsWhatThePanelShows) {
  BeginQuiet(4);
  const int gold = player().GoldGet();
  core().DebugWaveGo(core().stageInfo->waveCount);
  SlayUntil([&] { return IsVisible("Button_Claim"); });
  ASSERT_TRUE(player().IsTutorialEquip());
  // A win may also raise the player's level, which pays gold of its own. It is taken out, so that
  // the remainder is the 60 that the panel shows.
  const int gifts = core().isLevelUp ? player().LevelUpGold() : 0;
  EXPECT_THAT(TextAt("RewardsItems/slot1/amount"), ::testing::EndsWith("60"));
  EXPECT_EQ(player().GoldGet() - gold - gifts, 60);
}

TEST_F(FlowTest, NothingGrowsFromBattleToBattle) {
  BeginQuiet(1);
  const auto nodesAfterABattle = [&] {
    // The same battle each time, so that no pool has a reason to grow.
    Random::Rules() = Random(1);
    core().InitGame();
    for (Hero id : EnumValues<Hero>()) world().AllyCreate(Plain(id), kNoTile, 1);
    Run("play idle 1\n tap tile:3\n play idle 3");
    core().GameOver(true);
    Run("play idle");
    return Run("state")["nodes"].get<int>();
  };
  // The first battle fills the pools and its count is dropped. The second sets the mark, and a
  // third that ends higher means that something was left behind.
  nodesAfterABattle();
  const int settled = nodesAfterABattle();
  EXPECT_EQ(nodesAfterABattle(), settled);
}

TEST_F(FlowTest, AMonkeyBreaksNoInvariantAtAnySpeed) {
  BeginQuiet();
  // The pass number is also the number of speed taps, so the three battles run at the starting
  // speed and after one and two taps.
  for (int presses = 0; presses < 3; ++presses) {
    core().InitGame();
    core().RubyUpdate(3000, true, false);
    Run("play casual 2");
    for (int i = 0; i < 6; ++i) world().ItemCreate(ItemOf(i % 2 ? "Sword" : "Bow", 1));
    for (int i = 0; i < presses; ++i) core().GameSpeedButtonClick();
    // No expectation is written here: a failure has to come out of the driver while the script
    // runs. The loop ends after 200 acts, at the battle's end, or if the pause panel is still open
    // after the tap on resume.
    for (int acts = 0; acts < 200 && core().status != Status::End && !core().pause->activeSelf(); ++acts) {
      // A failing server would end the battle through its dialog.
      Run("monkey 1 steady");
      // From the pause panel a monkey would soon leave the battle.
      if (core().pause->activeSelf()) Run("tap @ResumeClick");
    }
  }
}

}  // namespace
}  // namespace tb
