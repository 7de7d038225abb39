// The tester's screen.
#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "app/game_ui_debug.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/settings/game_ui_popup_settings.hpp"
#include "tests/game/game_fixture.hpp"
#include "tools/driver/target.hpp"

namespace tb {
namespace {

constexpr std::string_view kFromLobby = "tap @MoreMenuClick\ntap @SettingClick";
// Settings are reached through the pause here, so the battle stands behind them: start, take an
// ability, pause, open the settings.
constexpr std::string_view kFromBattle =
    "tap @GameUIPlay.PlayClick\ntap @GameUICoreAbility.Click\ntap @PauseClick\ntap @SettingClick";

class DebugScreenTest : public GameFixture {
 protected:
  // `options` must be filled before `Boot`, which reads it. Gems and gold start at zero so that
  // later sums are exact, and `shopGem` starts at 2 so that a change of day shows when it drops to
  // 0.
  void Settings(std::string_view way, bool tester = true) {
    options.tester = tester;
    Boot(R"({"stage": 6, "stageCurrent": 6, "shopGem": 2, "goods": {"Gem": 0, "Gold": 0},
             "playerLastSaveTime": "2026-03-02T08:00:00"})");
    Run(way);
  }
  void Knock(int times) {
    for (int i = 0; i < times; ++i) Run("tap @DebugButtonClick");
    Run("wait 0.2");
  }
  void Open(std::string_view way) {
    Settings(way);
    Knock(5);
  }
  // Empties the field directly before typing, so that a value from an earlier round cannot mix
  // with the new one.
  void Enter(std::string_view input, std::string_view text) {
    driver::FirstMatch(driver(), fmt::format("line/{}", input)).node->Get<InputField>().SetText("");
    Run(fmt::format("tap line/{}\ntype {}", input, text));
  }
  Json Battle() { return Run("state")["battle"]; }
};

TEST_F(DebugScreenTest, ItOpensForFiveQuickTapsOfATester) {
  Settings(kFromLobby, false);
  EXPECT_FALSE(IsVisible("@DebugButtonClick"));
  // Hiding the button is not enough: a direct call must not open the screen for a player who is no
  // tester either.
  manager().DebugShow();
  EXPECT_FALSE(IsVisible("GameUIDebug"));

  Settings(kFromLobby);
  // Five taps in sum, but the pause of two seconds breaks the run, so the fifth counts as a new
  // first one.
  Knock(4);
  Run("wait 2");
  Knock(1);
  EXPECT_FALSE(IsVisible("GameUIDebug"));
  Run("back\nwait 2\ntap @SettingClick");
  Knock(5);
  EXPECT_TRUE(IsVisible("GameUIDebug"));
}

TEST_F(DebugScreenTest, WithoutTheFlagNoCheatDoesAnything) {
  for (const std::string_view way : {kFromLobby, kFromBattle}) {
    Open(way);
    // Valid input goes into the fields first. With empty ones a cheat might do nothing for want of
    // a value, and the flag would prove nothing.
    if (way == kFromLobby) {
      Enter("missionIndex", std::to_string(ToInt(Mission::WatchAd)));
    } else {
      for (const char* input : {"heroId", "heroStar", "itemId", "wave"}) Enter(input, "3");
    }
    Run("wait 4");
    // Cleared once the screen is already open, so each cheat has to look at the flag for itself.
    player().IsObrin = false;
    const Json record = Run("record"), battle = Battle();
    auto cheats = driver::FindMatches(driver(), "%Button");
    // Keeps the buttons that sit directly in a `line`, which are the cheats. The check below stops
    // an empty list from passing unnoticed.
    std::erase_if(cheats, [](const driver::Match& button) { return button.node->parent()->name != "line"; });
    ASSERT_FALSE(cheats.empty());
    // The buttons are named after their handlers, so a node's name serves as an `@` target.
    for (const driver::Match& cheat : cheats) Run(fmt::format("tap @{}", cheat.node->name));
    EXPECT_EQ(Run("record"), record);
    EXPECT_EQ(Battle(), battle);
    EXPECT_TRUE(IsVisible("GameUIDebug"));
  }
}

TEST_F(DebugScreenTest, TheLobbysCheatsGiveGoodsTimeAndProgress) {
  Open(kFromLobby);
  Run("tap @GoodsGemAdd\ntap @GoodsGoldAdd\ntap @GoodsEnergyAdd");
  EXPECT_EQ(player().GemGet(), 1000);
  EXPECT_EQ(player().GoldGet(), 1000);
  EXPECT_EQ(player().GoodsGet(Goods::Energy), 60);

  // `missions` refers to the live data and `untouched` is a copy, so comparing the two shows
  // whether a tap changed anything.
  const auto& missions = player().playerData.mission;
  const auto untouched = missions;
  const Mission kind = missions.at(MissionType::Weekly).front().Mission;
  const std::string number = std::to_string(ToInt(kind));
  for (const auto& [index, progress] :
       {std::pair<std::string, const char*>{"12", "1"}, {"x", "1"}, {number, "-1"}}) {
    Enter("missionIndex", index);
    Enter("missionProgress", progress);
    Run("tap @MissionAdd");
    EXPECT_EQ(missions, untouched);
  }
  // The index field still holds the valid number from the last round; just the refused progress of
  // -1 is replaced.
  Enter("missionProgress", "2");
  Run("tap @MissionAdd");
  EXPECT_NE(missions, untouched);

  EXPECT_EQ(player().playerData.shopGem, 2);
  // One tap each adds 86400 + 3600 + 60 + 1 = 90061 seconds. That passes the end of the day, so
  // the shop's daily count starts again.
  Run("tap @TimeAddDay\ntap @TimeAddHour\ntap @TimeAddMinute\ntap @TimeAddSecond\nwait 2");
  EXPECT_EQ(player().playerData.debugTotalSeconds, 86400 + 3600 + 60 + 1);
  EXPECT_EQ(player().playerData.shopGem, 0);
}

TEST_F(DebugScreenTest, TheBattlesCheatsTakeOnlyWhatExists) {
  Open(kFromBattle);
  const Json before = Battle();
  const int lastWave = player().StageWaveMax();
  // Each row spoils all three cheats at once: a hero or star count out of range, an item that is
  // unknown or not a whole number, and a wave outside the stage. The values accepted further down,
  // hero 13, 8 stars and the last wave, lie just inside the limits tried here.
  for (const auto& [hero, stars, item, wave] : {std::tuple{"14", "1", "999", lastWave + 1},
                                                {"-1", "1", "-1", -1},
                                                {"1", "9", "one", 0},
                                                {"1", "0", "1.5", 0}}) {
    Enter("heroId", hero);
    Enter("heroStar", stars);
    Enter("itemId", item);
    Enter("wave", std::to_string(wave));
    Run("tap @HeroAddClick\ntap @ItemAddClick\ntap @WaveGoClick");
    EXPECT_EQ(Battle(), before);
  }

  Enter("heroId", "13");
  Enter("heroStar", "8");
  Enter("itemId", "2");
  Run("tap @HeroAddClick\ntap @RubyAdd");
  EXPECT_EQ(Battle()["heroes"].back()["stars"], 8);
  EXPECT_EQ(Battle()["ruby"], before["ruby"].get<int>() + 100);
  // Repeats well past one of each. Nothing is compared after the extra heroes, but a problem that
  // they cause fails the test in `TearDown`.
  for (int i = 0; i < 16; ++i) Run("tap @ItemAddClick");
  EXPECT_FALSE(Battle()["items"].empty());
  for (int i = 0; i < 10; ++i) Run("tap @HeroAddClick");

  // While `view` is held, the pause and the settings turn invisible; letting go must bring the
  // debug screen back in full.
  Run("press view");
  EXPECT_EQ(manager().gameUICore->pause->Get<CanvasGroup>().alpha, 0);
  EXPECT_EQ(manager().gameUIPopup->settings->node().Get<CanvasGroup>().alpha, 0);
  Run("release");
  EXPECT_EQ(manager().gameUIDebug->node().Get<CanvasGroup>().alpha, 1);

  Enter("wave", std::to_string(lastWave));
  // The panels close from the top down, in the reverse of the order in which they were opened,
  // before the battle can run on to the new wave.
  Run("tap @WaveGoClick\ntap @GameUIDebug.Hide\ntap @SettingsClose\ntap @ResumeClick\nwait 6");
  EXPECT_EQ(Battle()["wave"], lastWave);
}

TEST_F(DebugScreenTest, ABattleCanBeWonOrLostFromItsPause) {
  // Each round boots anew at stage 6: a win moves the player on to 7, a loss leaves 6.
  for (const auto& [cheat, stage] : {std::pair{"StageClear", 7}, {"StageFail", 6}}) {
    Open(kFromBattle);
    Run(fmt::format("tap @{}\ntap @GameOverSuccessClaimClick\nuntil GameUIPlay", cheat));
    EXPECT_EQ(player().StageGet(), stage);
  }
}

TEST_F(DebugScreenTest, AStartOverWhoseSaveFailsCannotBeWavedAwayToStrikeLater) {
  Open(kFromLobby);
  player().SaveServerWait({});
  // With the save failing, the question must outlast both ways of dismissing it, hiding the debug
  // screen and going back. Once saving works again, its button carries the start-over through.
  Run("fault fail\n tap @DeleteData\n wait 1\n tap @GameUIDebug.Hide\n back");
  EXPECT_TRUE(CanTap("@confirmClick"));
  Run("fault none\n tap @confirmClick\n until %GameUILoading");
}

TEST_F(DebugScreenTest, StartingOverEndsAtTheBootScreenAndLosesNothing) {
  for (const bool gameServer : {true, false}) {
    options.build.gameServer = gameServer;
    Open(kFromLobby);
    // The handle turns false once the old manager is gone, which shows that the game was really
    // rebuilt rather than reset in place.
    const Handle<GameManager> first = manager();
    Run("tap @GoodsGemAdd");
    player().SaveServerWait({});
    Run("tap @DeleteData\nuntil %GameUILoading\nboot");
    EXPECT_FALSE(first);
    EXPECT_EQ(player().GemGet(), 1000);

    Run(kFromLobby);
    Knock(5);
    Run("tap @testClick\nuntil @LoginPlatformGuestClick");
  }
}

}  // namespace
}  // namespace tb
