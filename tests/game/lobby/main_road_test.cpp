// The play screen, the hero screen and the shared overlays, by touches.
#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "tests/game/lobby/lobby_fixture.hpp"

namespace tb {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// What a player could tap on the lobby; none of it may answer while a battle starts.
constexpr const char* kLobbyControls[] = {
    "@RouletteClick", "@ShopClick",      "@HeroClick",           "@MissionClick",         "@PassClick",
    "@MoreMenuClick", "@StageLeftClick", "@StartChallengeClick", "@GameUIPlay.PlayClick", "GameUIPlayChest"};

// Plays the lobby through the driver's text commands and checks three things: what the screen
// shows, what can be tapped, and what the player's record holds. A test usually boots a chosen
// record, runs taps and waits, then reads "record" for the state in play or "stored" for the saved
// copy. The waits and injected faults are part of the scenario: they decide whether a tap, a save
// or the back key falls before or after the shutter closes.
class MainRoadTest : public LobbyFixture {
 protected:
  /// The labels of the strip's first chests, from the left.
  std::vector<std::string> Strip(std::size_t count = 3) {
    // Keyed by the first number of the node's rectangle, so iterating gives the labels in order of
    // place whatever order the tree lists them in.
    std::map<float, std::string> byPlace;
    for (const Json& node : Run("tree")) {
      if (node["path"].get<std::string>().ends_with("plate/wave")) byPlace[node["rect"][0]] = node["text"];
    }
    std::vector<std::string> labels;
    for (const auto& [place, label] : byPlace) labels.push_back(label);
    // The minimum matters because resize would otherwise pad a short strip with empty labels.
    labels.resize(std::min(labels.size(), count));
    return labels;
  }

  // The upper edge is the largest y, so the value grows when the target moves up the screen.
  float TopOf(std::string_view target) { return manager().gameContainer->At(target).worldRect().max.y; }
};

// One journey in which each part lives on the results of the part before: the win raises the level
// and earns the chest, and the deck changed afterwards has to survive a restart.
TEST_F(MainRoadTest, FromTheLobbyThroughAWinToAStrongerDeckThatIsThereNextTime) {
  BootAt(1, R"({"goods": {"Xp": 80}, "hero": {"Robert": {"Level": 1, "Card": 0}}})");
  Run("tap battle\n until %GameUICore");
  // The record names no energy, so the player starts with 30 and the battle takes 5.
  EXPECT_EQ(Run("record")["goods"]["Energy"], 25);
  ASSERT_EQ(Run("play casual")["won"], true);
  Run("tap @GameOverSuccessClaimClick\n until %GameUIPopupLevelUp");
  EXPECT_EQ(TextAt("emblem/level"), "2");
  Run("tap @ContinueClick\n wait 0.6");
  EXPECT_EQ(TextAt("SafeArea/stage"), Localized("play.stage", {"2"}));

  // Read after the battle's own reward has been claimed, so that the difference of 100 below is
  // the chest's alone.
  const int gold = Run("record")["goods"]["Gold"];
  Run("tap GameUIPlayChest\n wait 1");
  Run("tap GotDimed");
  EXPECT_EQ(Run("record")["goods"]["Gold"], gold + 100);
  EXPECT_THAT(Run("record")["waveChest"], IsEmpty());

  // The hero in slot 0 is levelled first. Then Robert, unlocked by the record above, is chosen
  // with the use button and put into slot 2, which turns the deck 0, 1, 2, 3, 4, 5 into 0, 1,
  // Robert, 3, 4, 5.
  Run("tap @HeroClick\n tap slot/slot0\n tap @LevelUpClick\n tap @GameUIPopupHeroDetail.Close");
  Run("tap unlocked/GameUIHeroFrame\n tap @UseClick\n tap slot/slot2");
  const Json before = Run("record");
  EXPECT_EQ(before["hero"]["Worker"], Json({{"Level", 2}, {"Card", 0}}));
  EXPECT_EQ(before["heroSlot"], Json({0, 1, ToInt(Hero::Robert), 3, 4, 5}));

  Run("restart\n boot");
  // The whole record is compared, so a change that was never saved shows up here, and so does
  // anything that signing in again would alter.
  EXPECT_EQ(Run("record"), before);
}

TEST_F(MainRoadTest, ThePlayScreenSuitsThePlayersPlace) {
  struct Case {
    int stage;
    const char* changes;
    std::vector<std::string> shown, hidden;
  };
  // BootAt sets both stage and stageCurrent, and the patch then replaces single members. The third
  // case is therefore a player who has reached stage 5 but has the tutorial battle selected. At
  // stage 71 there is no battle left to start, though the earlier stages can still be reached.
  const Case cases[] = {
      {1,
       "{}",
       {"stageLeft", "battle/normal", "mission/lock"},
       {"stageRight", "@RouletteClick", "@PassClick"}},
      {5, "{}", {"@RouletteClick", "@PassClick", "@StartChallengeClick"}, {"mission/lock"}},
      {5,
       R"({"stageCurrent": 0, "tutorialDoneMenu": {"TutorialEquipment": false}})",
       {"battle/tutorial"},
       {"stageRight"}},
      {71, "{}", {"stageLeft"}, {"battle", "stageRight", "GameUIPlayChest"}},
  };
  for (const Case& each : cases) {
    BootAt(each.stage, each.changes);
    for (const std::string& target : each.shown) EXPECT_TRUE(IsVisible(target)) << each.stage << target;
    for (const std::string& target : each.hidden) EXPECT_FALSE(IsVisible(target)) << each.stage << target;
  }
}

TEST_F(MainRoadTest, APlayerWhoLostTheTutorialCanTryAgainForFree) {
  Boot();
  // Ends the first battle at once instead of playing it out. A boot without a record puts a new
  // player straight into that battle.
  manager().gameUICore->GameOver(true);
  Run("tap @GameOverSuccessClaimClick\n wait 0.6");
  EXPECT_FALSE(IsVisible("stageLeft") || IsVisible("stageRight"));
  EXPECT_THAT(Strip(1), ElementsAre(::testing::StartsWith("1-")));
  Run("tap battle\n until %GameUICore");
  // Still the full 30, where an ordinary stage would have left 25.
  EXPECT_EQ(Run("record")["goods"]["Energy"], 30);
}

TEST_F(MainRoadTest, ABattleNeedsEnergyAndAClearedStageAsksFirst) {
  // Energy is one short of the 5 that a battle costs, and the time of its last refill is set so
  // that it is still 4 at the end of the test.
  BootAt(3, R"({"goods": {"Energy": 4}, "energyLastTime": "2026-03-02T08:59:00"})");
  Run("tap stageLeft\n tap battle");
  EXPECT_EQ(TextAt("GameUIPopupConfirm/panel/message"), Localized("play.alreadyCleared.message"));
  // The question about the cleared stage comes first, and energy is looked at only after the
  // player has confirmed. Both refusals must leave the lobby without a battle and the energy
  // untouched.
  Run("tap @confirmClick\n wait 0.5");
  EXPECT_EQ(TextAt("front/message/text"), Localized("play.energy.notEnough"));
  EXPECT_EQ(Run("state")["battle"], nullptr);
  EXPECT_EQ(Run("record")["goods"]["Energy"], 4);
}

TEST_F(MainRoadTest, TheStripListsEarnedChestsThenUpcomingOnesAndScrolls) {
  BootAt(12, R"({"highestRecord": 10, "waveChest": ["11-1"]})");
  // The record names a chest by stage and index, while the label gives stage and wave: "11-1" is
  // shown as "11-16".
  EXPECT_THAT(Strip(), ElementsAre("11-16", "12-16", "12-20"));
  // Matches count from zero, so #2 is the third chest, one not yet earned. Tapping it shows its
  // contents instead of claiming it.
  Run("tap GameUIPlayChest#2\n wait 0.3");
  EXPECT_TRUE(IsVisible("layout/GameUIRewards#1"));
  Run("tap 270,600");

  // The drag starts on a chest, so it must scroll the strip without also counting as a tap that
  // opens the chest's detail. The wait lets the strip come to rest before it is read.
  Run("drag GameUIPlayChest#2 GameUIPlayChest#0\n wait 2");
  const std::vector<std::string> dragged = Strip();
  EXPECT_NE(dragged.front(), "11-16");
  EXPECT_FALSE(IsVisible("GameUIPopupRewardsDetail/layout"));
  Run("wheel rewardChest/scroll -5\n wait 2");
  EXPECT_NE(Strip(), dragged);

  // Scrolls far the other way, which brings the earned chest back under the spot tapped below.
  Run("wheel rewardChest/scroll 200\n wait 2");
  // A chest's cards can go to different heroes, so the sum over the whole record is compared and
  // not one hero's count.
  const auto cards = [&] {
    int total = 0;
    const Json record = Run("record");
    for (const Json& hero : record["hero"]) total += hero["Card"].get<int>();
    return total;
  };
  const int before = cards();
  // Two taps on the same spot must claim one chest: 15 cards, with the panel that shows them still
  // open.
  Run("tap 150,250\n tap 150,250\n wait 1");
  EXPECT_EQ(cards(), before + 15);
  EXPECT_TRUE(IsVisible("CardNormal/hero"));
}

TEST_F(MainRoadTest, AHerosDetailOffersWhatItsStateAllows) {
  BootAt(
      5,
      R"({"goods": {"Gold": 0}, "hero": {"Kyle": {"Level": 15, "Card": 9}, "Billy": {"Level": 2, "Card": 3}}})");
  Run("tap @HeroClick\n tap slot/slot0\n wait 0.3");
  // The driver throws when it cannot carry out a tap, so the exception is the proof that the
  // button does not answer.
  EXPECT_THROW(driver().Run("tap @LevelUpClick"), driver::Failure);

  Run("back\n tap slot/slot1\n wait 0.3");
  EXPECT_EQ(TextAt("card/cards/text"), "MAX");
  EXPECT_EQ(TextAt("canGet"), Localized("popup.hero.detail.maxLevel"));

  // Billy goes from level 2 with 3 cards to level 3 with none. The gold was set to 0, so here the
  // cards are what the step uses up.
  Run("back\n tap unlocked/GameUIHeroFrame#0\n tap @LevelUpClick\n until @UseClick");
  EXPECT_EQ(Run("record")["hero"]["Billy"], Json({{"Level", 3}, {"Card", 0}}));

  // A hero not yet owned offers neither button, but the text about how to get it must not be
  // blank.
  Run("back\n wheel SafeArea/scroll -20\n wait 1\n tap locked/GameUIHeroFrame#0\n wait 0.3");
  EXPECT_FALSE(IsVisible("@LevelUpClick") || IsVisible("@UseClick"));
  EXPECT_THAT(TextAt("canGet"), ::testing::Not(IsEmpty()));
}

TEST_F(MainRoadTest, OnlyADeckSlotTakesTheChosenHeroAndADragIsNoTap) {
  BootAt(5, R"({"hero": {"Billy": {"Level": 3, "Card": 0}}})");
  const Json deck = Run("record")["heroSlot"];
  // Once a hero has been chosen for use, a tap on another hero in the list must not change the
  // deck. The choice stays pending, as the cancel button shows, until the player leaves for
  // another tab.
  Run("tap @HeroClick\n tap unlocked/GameUIHeroFrame#0\n tap @UseClick\n wait 0.5\n tap "
      "unlocked/GameUIHeroFrame#1");
  EXPECT_EQ(Run("record")["heroSlot"], deck);
  EXPECT_TRUE(IsVisible("heroUseCancel"));
  Run("tap @GameUIBottom.PlayClick");
  EXPECT_FALSE(IsVisible("heroUseCancel"));

  Run("tap @HeroClick");
  const float top = TopOf("//unlocked");
  // Dragging a hero towards a slot scrolls the list and does nothing else: its top rises by more
  // than 50 and no detail opens.
  Run("drag unlocked/GameUIHeroFrame#0 slot/slot3\n wait 1");
  EXPECT_GT(TopOf("//unlocked"), top + 50);
  EXPECT_FALSE(IsVisible("heroDetail"));
}

TEST_F(MainRoadTest, NoSpotlightAsksForWhatThePlayerCannotPay) {
  // Plain Boot is used because BootAt marks the lessons as seen, and then no spotlight could
  // appear. With neither key nor gold both lessons stay silent. Without the key alone, the gold
  // that a record starts with by default is enough for the level-up lesson.
  Boot(R"({"stage": 1, "stageCurrent": 1, "goods": {"KeyBronze": 0, "Gold": 0}})");
  EXPECT_FALSE(IsVisible("GameUIPopup/mask"));
  Boot(R"({"stage": 1, "stageCurrent": 1, "goods": {"KeyBronze": 0}})");
  EXPECT_EQ(TextAt("bottomText"), Localized("tutorial.menu.HeroLevelUp.0"));
}

TEST_F(MainRoadTest, TheRewardPanelShowsEightAtMostAndClosesOnlyOnceRevealed) {
  BootAt(6);
  manager().gameUIPopup->ShowGot(std::vector<RewardsParam>(9, {Rewards::Gold, 12000}));
  // The first tap comes while the rewards are still being revealed and must not close the panel;
  // the tap after the checks does. Of nine rewards, #7 is the eighth and last one shown.
  Run("wait 1\n tap 270,100\n wait 1.2");
  EXPECT_EQ(TextAt("GameUIRewards/amount#7"), "12,000");
  EXPECT_FALSE(IsVisible("GameUIRewards/amount#8"));
  Run("tap 270,100");
  EXPECT_FALSE(IsVisible("Got"));
}

TEST_F(MainRoadTest, TheBackKeyDoesNothingBehindTheShutter) {
  BootAt(6);
  // The back key follows the tap at once, while the shutter is closing. Elsewhere on this screen
  // it would ask whether to quit, and here that question must not appear.
  Run("tap @GameUIPlay.PlayClick\n back");
  EXPECT_TRUE(IsVisible("front/shutter"));
  EXPECT_FALSE(IsVisible("@confirmClick"));
}

TEST_F(MainRoadTest, ATripToTheBackgroundWhileABattleStartsLeavesTheLobbyOutOfReach) {
  struct Case {
    const char* name;
    const char* changes;
    const char* start;
    int energySpent;
  };
  // A stage below the highest asks for confirmation before it starts, hence the second tap. The
  // hero tutorial asks too but costs nothing.
  const Case cases[] = {
      {"the highest stage", "{}", "tap @GameUIPlay.PlayClick", 5},
      {"a cleared stage", R"({"stageCurrent": 7})", "tap @GameUIPlay.PlayClick\n tap @confirmClick", 5},
      {"the hero tutorial again", R"({"stageCurrent": -1})", "tap @GameUIPlay.PlayClick\n tap @confirmClick",
       0},
  };
  for (const auto& [name, changes, start, energySpent] : cases) {
    SCOPED_TRACE(name);
    BootAt(12, changes);
    // Read before the start, so the difference at the end is exactly what this one battle cost.
    const int energy = Run("record")["goods"]["Energy"];
    Run(start);
    // Back, and the server's clock has arrived, while the shutter still covers the lobby.
    Run("background\n foreground\n wait 0.1");
    for (const char* control : kLobbyControls) EXPECT_FALSE(CanTap(control)) << control;
    // The back key must not call off a start that is under way; the battle still arrives.
    Run("back\n until %GameUICore");
    EXPECT_FALSE(Run("state")["battle"].is_null());
    EXPECT_EQ(Run("record")["goods"]["Energy"], energy - energySpent);
    // Leaves time for anything the lobby had pending. Neither the shutter nor a roulette reward
    // may turn up over the battle.
    Run("wait 1");
    EXPECT_FALSE(IsVisible("front/shutter"));
    EXPECT_FALSE(IsVisible("%RouletteReward"));
  }
}

TEST_F(MainRoadTest, AServerFailureWhileABattleStartsCallsItOffBeforeAnythingIsSpent) {
  struct Case {
    const char* name;
    int stageCurrent;
    /// Starts the battle just before the server fails.
    const char* start;
    /// Another device has the account: the dialog's own button is the way on.
    bool isFinal;
  };
  // The claim's save leaves three seconds after the save of the reset at sign-in, while the shutter closes.
  const Case cases[] = {
      {"a save, on the highest stage", 12,
       "tap GameUIPlayChest\n tap GotDimed\n fault other-device\n wait 1.5333\n tap @GameUIPlay.PlayClick",
       true},
      {"a save, on a cleared stage after its question", 7,
       "tap GameUIPlayChest\n tap GotDimed\n fault fail\n wait 1.4\n tap @GameUIPlay.PlayClick\n "
       "tap @confirmClick",
       false},
      {"the clock, on the highest stage", 12,
       "tap @GameUIPlay.PlayClick\n fault fail\n background\n foreground", false},
      {"the clock, on a cleared stage after its question", 7,
       "tap @GameUIPlay.PlayClick\n tap @confirmClick\n fault other-device\n background\n foreground", true},
  };
  for (const auto& [name, stageCurrent, start, isFinal] : cases) {
    SCOPED_TRACE(name);
    // The doubled braces are literal ones for fmt. The formatted string is a temporary that lives
    // until BootAt returns, which is long enough for the pointer taken from it.
    BootAt(12, fmt::format(R"({{"stageCurrent": {}, "waveChest": ["5-0", "5-1", "6-0"],
                                "playerLastSaveTime": "2026-03-01T09:00:00"}})",
                           stageCurrent)
                   .c_str());
    Run(start);
    // Read after the start, so that whatever the claimed chests gave is already counted. The
    // battle must not have been paid for at this point.
    const int energy = Run("record")["goods"]["Energy"];
    // The back key and quick fingers, while the shutter still covers the lobby.
    Run("wait 0.0667\n back");
    for (const char* control : kLobbyControls) EXPECT_FALSE(CanTap(control)) << control;

    // By now the start has been called off: the shutter is open again and the failure's dialog
    // lies over the lobby, whose controls must still not answer beneath it.
    Run("wait 1");
    EXPECT_TRUE(Run("state")["battle"].is_null());
    EXPECT_FALSE(IsVisible("front/shutter"));
    EXPECT_TRUE(CanTap("GameUIPopupConfirm/panel/confirm"));
    for (const char* control : kLobbyControls) EXPECT_FALSE(CanTap(control)) << control;
    const Json record = Run("record");
    EXPECT_EQ(record["goods"]["Energy"], energy);
    EXPECT_EQ(record["stageCurrent"], stageCurrent);

    // Nothing was spent, so the lobby may be played on, unless the account has gone to another device. The
    // next start pays once for one battle.
    Run("back\n fault none\n wait 0.5");
    EXPECT_EQ(IsVisible("GameUIPopupConfirm"), isFinal);
    // A final failure cannot be dismissed with the back key. Its button leads to the title screen,
    // and the player signs in again before the next start.
    if (isFinal) Run("tap @confirmClick\n until tapToContinue\n boot\n wait 0.6");
    Run("tap @GameUIPlay.PlayClick");
    if (stageCurrent != 12) Run("tap @confirmClick");
    Run("until %GameUICore\n wait 1");
    EXPECT_FALSE(Run("state")["battle"].is_null());
    // Exactly one payment of 5 since the failed start; a charge left over from the first attempt
    // would make it 10.
    EXPECT_EQ(Run("record")["goods"]["Energy"], energy - 5);
    Run("problems");
  }
}

TEST_F(MainRoadTest, AFailureWavedAwayTakesWhatTheClosedPopupsWouldShowNextWithIt) {
  struct Case {
    const char* name;
    /// A claim whose save fails, over a popup that the reward panel would show again.
    const char *claim, *toThePlayScreen, *notAgain;
  };
  const Case cases[] = {
      {"the mail", "tap @MoreMenuClick\n tap @MailClick\n wait 1\n fault fail\n tap @ClaimClick",
       "tap @MoreMenuHideClick", "%GameUIPopupMail"},
      {"a chest level",
       "tap @ShopClick\n tap @ChestBronzeClick\n until offer\n fault fail\n tap @ChestSummonClick",
       "tap @PlayClick", "%GameUIPopupChestLevel"},
  };
  for (const auto& [name, claim, toThePlayScreen, notAgain] : cases) {
    SCOPED_TRACE(name);
    BootAt(12, R"({"waveChest": ["11-0"], "chestLevelExp": 100, "goods": {"Gold": 20000, "KeyBronze": 10},
                   "mail": [{"mailType": 1, "deleteTime": "2026-03-05T09:00:00", "rewardGot": false}]})");
    Run(claim);
    // The back key dismisses the failure together with the popups beneath it. What the reward
    // panel was to reopen has to go as well, or the next panel to close would bring it up.
    Run("wait 1.5\n back\n wait 0.5\n fault none");
    EXPECT_FALSE(IsVisible("GameUIPopupConfirm"));
    // Another reward panel, closed as usual, leads back to the play screen.
    Run(toThePlayScreen);
    Run("wait 0.5\n tap GameUIPlayChest\n wait 2\n tap GotDimed\n wait 1.5");
    EXPECT_FALSE(IsVisible(notAgain));
    EXPECT_TRUE(CanTap("@GameUIPlay.PlayClick"));
  }
}

TEST_F(MainRoadTest, AClaimWhoseSaveFailedIsKeptWhenThePlayerSignsOutAfterWavingTheFailureAway) {
  BootAt(12, R"({"waveChest": ["11-0", "11-1"]})");
  // The first wait lets the saves from signing in go out, so that the fault strikes the save of
  // the claim and no other.
  Run("wait 4\n fault fail\n tap GameUIPlayChest\n wait 1.5\n back\n wait 0.5\n fault none");
  const Json claimed = Run("record");
  // Signing out and back in as the same guest replaces the record in play with the saved one, so
  // the comparison shows whether the claim was saved after all.
  Run("tap @MoreMenuClick\n tap @SettingClick\n tap @OtherSigninClick\n tap @LoginPlatformGuestClick\n boot");
  const Json record = Run("record");
  EXPECT_EQ(record["waveChest"], claimed["waveChest"]);
  EXPECT_EQ(record["goods"]["Gold"], claimed["goods"]["Gold"]);
}

TEST_F(MainRoadTest, TheBackKeyAsksBeforeItQuitsWithTheLastSaveSent) {
  BootAt(6, R"({"waveChest": ["5-0"]})");
  // The reward panel takes the first back and the second brings up the question. Closing the
  // question must leave the game running, so a third back can ask again.
  Run("tap GameUIPlayChest\n back\n back\n tap @closeClick\n back");
  EXPECT_EQ(TextAt("GameUIPopupConfirm/panel/message"), Localized("popup.confirm.quit.message"));
  Run("tap @confirmClick");
  // The game has ended, so the driver has nothing to step and throws. The saved copy must already
  // lack the claimed chest, without the usual wait before a save.
  EXPECT_THROW(driver().Step(), driver::Failure);
  EXPECT_THAT(Run("stored")["waveChest"], IsEmpty());
}

}  // namespace
}  // namespace tb
