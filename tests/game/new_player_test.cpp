// One player's first days, by touches alone: from the terms through both tutorials to a win of stage 5, with
// every feature of the lobby on the way. Nothing here depends on how the tables are tuned.
#include <fmt/core.h>

#include "tests/game/game_fixture.hpp"
#include "tools/driver/target.hpp"

namespace tb {
namespace {

class NewPlayerTest : public GameFixture {
 protected:
  Json Record(const std::string& path) { return Run("record").at(Json::json_pointer(path)); }
  bool CanTap(std::string_view target) { return driver::ReachOf(driver(), target).point.has_value(); }

  /// Runs the script, which must change that member of the record.
  void Change(const std::string& path, std::string_view script) {
    const Json before = Record(path);
    Run(script);
    EXPECT_NE(Record(path), before) << path << " after: " << script;
  }

  /// Closes whatever is open, and sits through the announcements.
  void BackToPlayScreen() { ASSERT_EQ(Run("recover"), "lobby"); }

  void ComeBackAfter(std::chrono::seconds pause) {
    Run(fmt::format("saved\n background\n skip {}\n foreground", pause.count()));
    BackToPlayScreen();
  }

  bool Fight() {
    const bool won = Run("play casual")["won"];
    Run("tap @GameOverSuccessClaimClick");
    return won;
  }

  /// Tries again after a loss, having rested for energy.
  void Win(int stage) {
    constexpr int kTries = 12;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      ASSERT_EQ(Record("/stageCurrent"), stage);
      Run("tap battle");
      const bool won = Fight();
      BackToPlayScreen();
      ComeBackAfter(std::chrono::hours(2));
      if (won) return;
    }
    FAIL() << "stage " << stage << " was lost every time";
  }

  void FollowTheLobbysLessons() {
    Run("until GameUIPopup/mask\n tap @ShopClick\n tap @ChestBronzeClick");
    Change("/chestLevelExp", "tap @ChestSummonClick\n tap GameUIPopup/Dimed");
    Run("tap @HeroClick\n tap slot/slot0");
    Change("/hero/Worker/Level", "tap @LevelUpClick");
    BackToPlayScreen();
  }

  void ReadTheMail() {
    Change("/goods", "tap @MoreMenuClick\n tap @MailClick\n tap @ClaimClick\n tap GotDimed");
    BackToPlayScreen();
  }

  void OpenAWaveChest() { Change("/waveChest", "tap GameUIPlayChest\n tap GotDimed"); }

  void SpinTheWheel() {
    Change("/rouletteRemain", "tap @RouletteClick\n tap @StartSpin\n tap GotDimed");
    BackToPlayScreen();
  }

  void GoShopping() {
    Run("tap @ShopClick\n tap @ChestLevelClick\n tap @RightClick\n tap @ChestLevelPopupClose");
    // Each is free once a day, and once more for an offer.
    for (int claim = 0; claim < 2; ++claim) {
      Change("/goods/Gem", "tap @GemFreeClick\n tap GotDimed");
      Change("/goods/Gold", "tap @Gold01Buy\n tap GotDimed");
    }
    BackToPlayScreen();
  }

  void ChangeTheSettings() {
    Run("tap @MoreMenuClick\n tap @SettingClick\n tap @MusicClick");
    const std::string english = Localized("play.battle");
    Run("tap @LanguageClick\n tap @LanguageJpClick");
    EXPECT_NE(Localized("play.battle"), english);
    Run("tap @LanguageClick\n tap @LanguageEnClick\n tap @AccountGoogleClick");
    BackToPlayScreen();
  }

  /// Leaves open the details of a hero who can join the deck, if the cards are enough for any.
  bool ObtainAHero() {
    Run("tap @HeroClick");
    for (int n = 0; IsVisible(fmt::format("unlocked/GameUIHeroFrame#{}", n)); ++n) {
      Run(fmt::format("tap unlocked/GameUIHeroFrame#{}\n wait 0.5", n));
      if (CanTap("@LevelUpClick")) Run("tap @LevelUpClick\n wait 1");
      if (CanTap("@UseClick")) return true;
      Run("back");
    }
    return false;
  }

  /// Cards are a matter of luck, so this may take some days of free gems and chests.
  void PutANewHeroIntoTheDeck() {
    for (int day = 0; !ObtainAHero(); ++day) {
      ASSERT_LT(day, 100);
      ComeBackAfter(std::chrono::days(1));
      GoShopping();
      Run("tap @ShopClick\n tap @ChestBronzeClick\n wait 0.5");
      if (CanTap("@ChestSummonClick")) Run("tap @ChestSummonClick");
      BackToPlayScreen();
    }
    Change("/heroSlot", "tap @UseClick\n tap slot/slot4");
    BackToPlayScreen();
  }

  /// Claims every row of the open board that is ready.
  void ClaimAll() {
    for (Run("wait 1"); CanTap("@RewardGetClick"); Run("wait 3")) {
      Run("tap @RewardGetClick\n wait 1");
      if (IsVisible("GotDimed")) Run("tap GotDimed");
    }
  }

  void LookAtTheGoals() {
    Run("tap @MissionClick\n tap @TabWeeklyClick\n tap @TabDailyClick");
    Change("/mission/Daily", "tap @RefreshClick\n wait 1");
    Run("tap %GameUIPopupMissionChest\n until chest0/one");
    BackToPlayScreen();
    Change("/passRewardFree", "tap @PassClick\n wait 1\n tap @RewardGetClick\n tap GotDimed");
    BackToPlayScreen();
  }

  /// Which missions the day brings is chance, but the challenge's first day asks for stage 5.
  void CollectTheGoals() {
    Run("tap @MissionClick");
    ClaimAll();
    BackToPlayScreen();
    Run("tap @StartChallengeClick\n tap @TabDay1Click");
    ClaimAll();
    EXPECT_GT(Record("/startChallengeBadge"), 0);
    BackToPlayScreen();
  }
};

TEST_F(NewPlayerTest, GoesFromTheTermsToAWinOfStageFive) {
  Start();
  Run("tap @TermsAcceptAllClick\n until %GameUICore");
  ASSERT_TRUE(Fight());
  FollowTheLobbysLessons();
  ReadTheMail();

  ASSERT_NO_FATAL_FAILURE(Win(1));
  OpenAWaveChest();
  SpinTheWheel();
  ASSERT_NO_FATAL_FAILURE(Win(2));
  GoShopping();
  ChangeTheSettings();
  ASSERT_NO_FATAL_FAILURE(Win(3));
  ASSERT_NO_FATAL_FAILURE(Win(4));
  ASSERT_NO_FATAL_FAILURE(Win(0));
  LookAtTheGoals();
  ASSERT_NO_FATAL_FAILURE(Win(5));
  CollectTheGoals();
  PutANewHeroIntoTheDeck();

  const Json record = Run("record");
  EXPECT_EQ(record["stage"], 6);
  for (const char* lesson : {"TutorialHero", "ShopSummon", "HeroLevelUp", "TutorialEquipment"})
    EXPECT_EQ(record["tutorialDoneMenu"][lesson], true) << lesson;
  Run("restart\n boot");
  for (const char* member : {"stage", "hero", "heroSlot", "goods", "waveChest", "passRewardFree"})
    EXPECT_EQ(Run("record")[member], record[member]) << member;
}

}  // namespace
}  // namespace tb
