// The two tutorial battles, for players who follow the hand and for those who do anything but.
#include <fmt/core.h>

#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "engine/core/random.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "tests/game/battle/battle_fixture.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/target.hpp"

namespace tb {
namespace {

using enum TutorialStep;
using ::testing::ElementsAre;

constexpr int kHeroes = GameCommon::GAME_TUTORIAL_HERO_STAGE;
constexpr int kEquipment = GameCommon::GAME_TUTORIAL_EQUIP_STAGE;
// How far, in screen units, a hand may be from the middle of a tile and still count as being on
// it.
constexpr float kWellInsideATile = 45;

// Reach is the base of the other helpers: TapThrough, ExpectHand and Confirm each wait for their
// step before they look or act. A test therefore has to name the steps in the order in which the
// tutorial asks for them.
class TutorialTest : public BattleFixture {
 protected:
  // A first hero tutorial needs no record, since a new player lands in it. Any other start gets a
  // record that points at the wanted stage and then begins the battle anew.
  void BeginTutorial(int stage, bool isReplay = false) {
    if (stage == kHeroes && !isReplay) return Boot();
    Json record = {{"stage", GameCommon::GAME_TUTORIAL_EQUIP_NEXT_STAGE}, {"stageCurrent", stage}};
    for (TutorialDoneMenu lesson : EnumValues<TutorialDoneMenu>()) {
      // A first equipment tutorial has every lesson done but its own, while a replay has them all
      // done.
      record["tutorialDoneMenu"][std::string(NameOf(lesson))] =
          isReplay || lesson != TutorialDoneMenu::TutorialEquipment;
    }
    Boot(record.dump());
    core().InitGame();
  }

  GameUICoreTutorial& tutorial() { return *core().tutorial; }
  Node& overlay(std::string_view child) { return tutorial().node().At(child); }

  /// Runs until a hand shows what that step wants.
  void Reach(TutorialStep step) {
    // The step alone is not enough, because it can change before its hand is on screen, and the
    // helpers read the hand's position next.
    const auto isAsking = [&] {
      return tutorial().step == step && (overlay("hand").activeSelf() || overlay("handClick").activeSelf());
    };
    // The last step is read only when the wait has failed, so the message names the one where the
    // tutorial got stuck.
    ASSERT_TRUE(driver().WaitUntil(isAsking, 60)) << NameOf(step) << " from " << NameOf(tutorial().step);
  }

  /// The cut-out and the hand must both be on the control, and a tap must reach it.
  void TapThrough(TutorialStep step, std::string_view control) {
    Reach(step);
    const Rect rect = driver::FirstMatch(driver(), control).node->worldRect();
    EXPECT_EQ(overlay("mask/cutOut").Get<CutOut>().hole(), rect) << NameOf(step);
    EXPECT_NEAR(overlay("handClick").position().x, rect.center().x, 1) << NameOf(step);
    Run(fmt::format("tap {}", control));
  }

  /// The hand must set out from the one tile and come to rest on the other.
  void ExpectHand(TutorialStep step, int from, int to) {
    const auto distanceTo = [&](int tile) {
      return glm::distance(Vec2(overlay("hand").position()), driver::TilePoint(core(), tile));
    };
    // Nothing may wait between Reach and the first check, because the hand is already on its way
    // to the other tile.
    Reach(step);
    EXPECT_LT(distanceTo(from), kWellInsideATile) << NameOf(step);
    Wait(0.8f);
    EXPECT_LT(distanceTo(to), kWellInsideATile) << NameOf(step);
  }

  void Confirm(TutorialStep step) {
    Reach(step);
    Run("tap GameUICoreTutorial/button");
  }

  std::vector<std::string> StepEvents() {
    auto events = Run("events").get<std::vector<std::string>>();
    // Events of the rest of the game are dropped, so a test can list the tutorial's own exactly.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("Tutorial_"); });
    return events;
  }

  /// One tap, drag or trip to the background. The pause panel is left by its resume button, sooner or later.
  void Fidget(Random& dice) {
    const auto anywhere = [&] { return Vec2(dice.Value(), dice.Value()) * Screen::size(); };
    // Tiles are drawn until one holds a piece. After 20 misses any point will do, so an empty
    // board cannot hold up the run.
    const auto somePiece = [&] {
      for (int tries = 0; tries < 20; ++tries) {
        const int tile = dice.Range(0, kTileCount);
        if (world().AllyItemGetByPosition(tile)) return driver::TilePoint(core(), tile);
      }
      return anywhere();
    };
    // Below 3 it taps near the hand, 3 and 4 tap a point or a piece, 5 to 8 drag a piece, and the
    // rest leave for the background.
    const int roll = dice.Range(0, 10);
    if (roll < 3) {
      // Just below the tap hand, shown or not: what was asked for a moment ago, or is about to be.
      driver::Tap(driver(), Vec2(overlay("handClick").position()) - Vec2(0, 50));
    } else if (roll < 5) {
      driver::Tap(driver(), roll == 3 ? anywhere() : somePiece());
    } else if (roll < 9) {
      // The start is drawn in a statement of its own, since the order in which arguments are
      // evaluated is open and a seed should replay the same moves.
      const Vec2 from = somePiece();
      driver::Drag(driver(), from, roll < 7 ? anywhere() : somePiece());
    } else {
      // The piece is pressed and not let go, so the game goes to the background in the middle of a
      // touch.
      driver::Press(driver(), somePiece());
      Run("background\n foreground");
    }
    if (core().pause->activeSelf()) {
      Wait(dice.Range(0.f, 3.f));
      Run("tap @ResumeClick");
    }
    if (core().chest->IsShow()) {
      // Which of the two close buttons is tried depends on the roll. A miss does no harm, as later
      // fidgets try again while the chest is open.
      driver::TapIfReachable(driver(), core().chest->node().At(roll % 2 ? "supply/close" : "result/close"));
    }
  }
};

TEST_F(TutorialTest, TeachesSummoningMergingAndExpanding) {
  BeginTutorial(kHeroes);
  Confirm(Hello);
  EXPECT_FALSE(IsVisible("@PauseClick"));
  EXPECT_FALSE(IsVisible("damageMeter/open"));
  for (TutorialStep step : {Summon1, Summon2, Summon3, Summon4}) TapThrough(step, "frame/summon");

  ExpectHand(Merge, 9, 6);
  // The battle is frozen during this step, yet the hand has just travelled between the tiles, so
  // it must not depend on game time. The same goes for the message below.
  EXPECT_EQ(Time::scale(), 0);
  Run("drag tile:9 270,930\n wait 0.5");
  EXPECT_EQ(core().node().At<CanvasGroup>("SafeArea/message").alpha, 1)
      << "a refused sale is explained at once";
  // Tile 15 is empty, so this only moves the hero, and the merge then has to work from its new
  // place.
  DragTile(9, 15);
  EXPECT_EQ(tutorial().step, Merge) << "only a merge ends the step";
  DragTile(15, 6);
  TapThrough(Expand, "frame/expand");
  TapThrough(Summon5, "frame/summon");
  Wait(2);

  std::vector<std::pair<int, int>> team;
  const Json battle = Run("state")["battle"];
  for (const Json& hero : battle["heroes"]) team.emplace_back(hero["hero"], hero["stars"]);
  // Five heroes were summoned and two of them merged, which leaves four, with hero 3 at two stars.
  EXPECT_THAT(team, ElementsAre(std::pair(5, 1), std::pair(2, 1), std::pair(1, 1), std::pair(3, 2)));
  // The match is exact, so a step that is reported twice, left out or out of order fails the test.
  EXPECT_THAT(StepEvents(), ElementsAre("Tutorial_0_Hello", "Tutorial_1_Summon1", "Tutorial_2_Summon2",
                                        "Tutorial_6_Summon3", "Tutorial_7_Summon4", "Tutorial_8_Merge",
                                        "Tutorial_18_Expand", "Tutorial_19_Summon5"));
  EXPECT_EQ(Run("play idle")["won"], true);
  EXPECT_TRUE(player().TutorialHeroRewardIsGot());
}

TEST_F(TutorialTest, TeachesEquipmentWhicheverWayTheItemsAreMerged) {
  // The merged item lies on the tile it was dropped on, so the hand of the next step has to start
  // from a different tile in each round.
  for (const auto& [from, to] : {std::pair(9, 10), std::pair(10, 9)}) {
    BeginTutorial(kEquipment);
    Confirm(HelloEquip);
    Run("until supply/close 60\n tap supply/close\n tap result/close");
    // The hand shows 9 to 10 in both rounds, also when the player is about to drag the other way.
    ExpectHand(ItemMerge, 9, 10);
    DragTile(from, to);
    ExpectHand(Equip2, to, 6);
    DragTile(to, 6);
    TapThrough(HelloMerchant, "frame/shop");
    const int emeralds = core().emerald;
    // The purchase of the lesson costs 60, so the player must have been given at least that much
    // by now.
    EXPECT_GE(emeralds, 60);
    TapThrough(Merchant, "row0/card0/Buy");
    Confirm(Finish);
    Wait(1);

    EXPECT_EQ(core().emerald, emeralds - 60);
    // With the merged item handed to the hero, both item tiles are empty again and the bought
    // sword lands on 9. Comparing addresses checks for the very entry of the item table.
    EXPECT_EQ(ItemOn(9), &ItemOf("Sword", 2));
    EXPECT_TRUE(IsVisible("top/Button_Pause"));
    EXPECT_EQ(Run("record")["tutorialDone"], true);
    EXPECT_EQ(Run("play idle")["won"], true);
  }
}

TEST_F(TutorialTest, NoFidgetingKeepsAPlayerFromWinning) {
  for (const int stage : {kHeroes, kEquipment}) {
    // The loop counts in the option itself, so each seed sets both the game's chance and the
    // player's, and a failure can be replayed from the trace.
    for (options.seed = 1; options.seed <= 4; ++options.seed) {
      SCOPED_TRACE(fmt::format("stage {}, seed {}", stage, options.seed));
      BeginTutorial(stage);
      Random dice(options.seed);
      const auto isScriptOver = [&] {
        return tutorial().isTutorialHeroDone || tutorial().isTutorialEquipDone;
      };
      // The cap ends a run whose script is stuck, and the battle played out below then decides
      // whether the player could still win.
      for (int acts = 0; acts < 3000 && !isScriptOver(); ++acts) Fidget(dice);
      EXPECT_EQ(Run("play idle")["won"], true);
    }
  }
}

TEST_F(TutorialTest, AGreetingAnsweredBeforeTheFirstWaveDoesNotStopTheBattleForGood) {
  BeginTutorial(kEquipment);
  // Coming back from the background leaves the pause panel open, so the greeting arrives while the
  // game is paused.
  Run("background\n foreground");
  Reach(HelloEquip);
  Run("tap @ResumeClick\n tap GameUICoreTutorial/button");
  // The chest comes up only if the battle is running again, which makes it the sign that time was
  // not left standing.
  EXPECT_TRUE(driver().WaitUntil([&] { return core().chest->IsShow(); }, 60));
}

TEST_F(TutorialTest, AReplayCanBeLeftInMidStepAndPlayedAgain) {
  for (const int stage : {kHeroes, kEquipment}) {
    BeginTutorial(stage, true);
    Reach(stage == kHeroes ? Hello : HelloEquip);
    Run("tap GameUICoreTutorial/pause\n tap @PauseExitClick\n tap @PauseExitPopupClick");
    EXPECT_EQ(Run("play idle")["won"], false);
    EXPECT_EQ(StepEvents().back(), "Tutorial_Exit");

    // The battle is begun again without a new boot, so anything left over from the abandoned
    // replay would show here.
    core().InitGame();
    EXPECT_EQ(Run("play idle")["won"], true);
    // The replay is won like a first run, but its notice says that the reward was already
    // received.
    EXPECT_EQ(TextAt("success/notice"), Localized("core.gameover.tutorial.reward.got"));
  }
}

TEST_F(TutorialTest, TheSpareLessonsLeadIntoOneAnother) {
  BeginTutorial(kEquipment);
  Reach(HelloEquip);
  // The greeting's hand has to go, because Reach takes any visible hand as a sign that the step is
  // asking.
  tutorial().ButtonHide();
  tutorial().HandClickHide();
  Place(ItemOf("Sword", 1), 12);

  tutorial().ShowStep(Equipment);
  Run("tap equipment/card/Select");
  ExpectHand(Equip1, 12, 6);
  DragTile(12, 6);
  Run("tap GameUICoreTutorial/start\n wait 1");
  EXPECT_EQ(core().EnemyCount(), 1);

  tutorial().ShowStep(AllyDetail);
  Reach(AllyDetail);
  // Heroes on the board cannot be picked up in a tutorial, so the tap is reported by hand.
  core().heroDetail->Show(HeroOn(6)->allyInfo);
  tutorial().TutorialAllyDetail();
  Run("tap GameUICoreTutorial/item");
  Reach(ItemMerge);
  // The sword has left the hero and lies among the pooled items again, which gives the two that a
  // merge needs.
  EXPECT_TRUE(HeroOn(6)->allyInfo->items().empty());
  EXPECT_EQ(world().poolItem.Active().size(), 2);
}

TEST_F(TutorialTest, TheSpareMoveLessonHoldsTheEnemiesUntilTheHeroHasMoved) {
  BeginTutorial(kHeroes);
  Confirm(Hello);
  for (TutorialStep step : {Summon1, Summon2, Summon3, Summon4}) TapThrough(step, "frame/summon");
  Reach(Merge);
  ++core().battleCount;

  tutorial().ShowStep(Start2);
  Run("tap GameUICoreTutorial/start");
  ExpectHand(Move, 9, 2);
  // Tile 4 is not the one the hand points to. The hero stays on 9, from where the next drag
  // starts, and the enemies are still held.
  DragTile(9, 4);
  EXPECT_TRUE(tutorial().IsTutorialMoveBlockEnemy());
  DragTile(9, 2);
  EXPECT_FALSE(tutorial().IsTutorialMoveBlockEnemy());

  tutorial().ShowStep(Prepare);
  Confirm(Prepare);
  Wait(1);
  for (TutorialStep step : {Start1, Start3, Start5}) {
    tutorial().ShowStep(step);
    Run("tap GameUICoreTutorial/start\n wait 1");
    // Only Start1 leads on to more guidance. After the other two the tutorial has let go.
    EXPECT_EQ(tutorial().IsGuiding(), step == Start1) << NameOf(step);
  }
}

}  // namespace
}  // namespace tb
