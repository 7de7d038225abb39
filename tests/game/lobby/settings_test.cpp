// The settings: switches, language, and what becomes of the account on either transport.
#include <fmt/core.h>

#include <filesystem>

#include "app/game_manager.hpp"
#include "common/preference_keys.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/engine.hpp"
#include "player/player_data_manager.hpp"
#include "services/desktop/secret_file.hpp"
#include "tests/game/game_fixture.hpp"
#include "tools/driver/game.hpp"

namespace tb {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view kRecord = R"({"stage": 6, "stageCurrent": 6, "goods": {"Gem": 777}})";
// Starts from the play screen with no popup open, since its first tap is on the menu there.
constexpr std::string_view kOpen = "tap @MoreMenuClick\ntap @SettingClick";

class SettingsTest : public GameFixture {
 protected:
  void Open() {
    Boot(kRecord);
    Run(kOpen);
  }
  DesktopServices& desktop() { return driver().game().desktop(); }
  // Waits for the dialog before reading it, because the answers to linking, saving and deleting
  // arrive some time after the tap.
  std::string Message() {
    Run("until GameUIPopupConfirm 20");
    return TextAt("GameUIPopupConfirm/panel/message");
  }
};

TEST_F(SettingsTest, TheSwitchesActAtOnceAndAreRemembered) {
  // Starts without booting, which leaves room to write the preference before the boot reads it.
  Start(kRecord);
  driver().engine().preferences().SetString(kPrefTermsAcceptDate, "2026-03-01 09:00:00");
  Run(fmt::format("boot\n{}", kOpen));
  EXPECT_TRUE(IsVisible("push/toggleOff"));
  EXPECT_FALSE(desktop().reminders.PermissionIsGranted(kNotificationPermission));

  Run("tap @PushClick\ntap @SoundClick\ntap @MusicClick");
  EXPECT_TRUE(desktop().reminders.PermissionIsGranted(kNotificationPermission));
  EXPECT_FALSE(desktop().reminders.scheduled().empty());
  EXPECT_FALSE(SoundManager::SoundIsOn());
  EXPECT_FALSE(manager().sound().bgmPlayer->isPlaying());

  // The restart shows that the switches were stored. Push and music are then switched back, and
  // their effects, the reminders and the playing music, must follow at once.
  Run(fmt::format("restart\nboot\n{}", kOpen));
  for (const char* shown : {"push/toggleOn", "sound/toggleOff", "music/iconOff"})
    EXPECT_TRUE(IsVisible(shown)) << shown;
  Run("tap @PushClick\ntap @MusicClick");
  EXPECT_TRUE(desktop().reminders.scheduled().empty());
  EXPECT_TRUE(manager().sound().bgmPlayer->isPlaying());
}

TEST_F(SettingsTest, TheIdentifierIsCopiedAndThePagesFollowTheLanguage) {
  Open();
  Run("tap @AccountCopyClick\ntap @TermsLinkClick");
  EXPECT_EQ(desktop().device.lastCopied(), TextAt("playerId/value"));
  EXPECT_FALSE(desktop().device.lastCopied().empty());
  EXPECT_THAT(desktop().device.lastOpened(), EndsWith("/my/terms_of_service.php"));
  // The same kind of link now has to carry the new language, although the panel was opened before
  // the change.
  Run("tap @LanguageClick\ntap @LanguageKoClick\ntap @TermsPrivacyLinkClick");
  EXPECT_THAT(desktop().device.lastOpened(), EndsWith("/my/market_privacy.php?lang=ko"));
}

TEST_F(SettingsTest, ANewLanguageReadsAsIfTheGameHadStartedInIt) {
  const std::string_view inBattle =
      "tap @GameUIPlay.PlayClick\ntap @GameUICoreAbility.Click\nwait 6\ntap @PauseClick\ntap @SettingClick";
  // Collects the text on screen by node path. Nodes that share a path have their texts joined in
  // tree order, so none hides another. The player's identifier is left out because it is not a
  // matter of language.
  const auto words = [&] {
    std::map<std::string, std::string> texts;
    for (const Json& node : Run("tree")) {
      if (node.contains("text") && !node["path"].get<std::string>().ends_with("playerId/value")) {
        texts[node["path"]] += node["text"].get<std::string>();
      }
    }
    return texts;
  };
  // Each language is tried from the lobby and from a paused battle. The game first starts in that
  // language, then starts in language 1 and switches; both runs make the same taps, so the two
  // sets of texts can be compared path by path. A path missing from the first set makes at()
  // throw.
  for (const std::string_view way : {kOpen, inBattle}) {
    for (const auto& [index, name] : {std::pair{0, "Zh"}, {2, "Jp"}, {3, "Ko"}}) {
      const std::string choose = fmt::format("{}\ntap @LanguageClick\ntap @Language{}Click", way, name);
      options.language = index;
      Boot(kRecord);
      Run(choose);
      const auto native = words();

      options.language = 1;
      Boot(kRecord);
      Run(choose);
      for (const auto& [path, text] : words()) EXPECT_EQ(text, native.at(path)) << path;
    }
  }
  Run("restart\nboot");
  // The last round started in language 1 and chose Korean, index 3. The choice has to win over the
  // starting option after a restart.
  EXPECT_EQ(manager().LanguageGet(), 3);
}

TEST_F(SettingsTest, AnIPhoneOffersItsOwnAccount) {
  for (const PlatformKind platform : {PlatformKind::IPhone, PlatformKind::MacEditor, PlatformKind::Editor}) {
    options.platform = platform;
    Open();
    EXPECT_EQ(IsVisible("@AccountGoogleClick"), platform == PlatformKind::Editor);
    if (platform == PlatformKind::Editor) continue;
    EXPECT_EQ(TextAt("apple/Text_Ok"), Localized("settings.account.linkApple"));
    Run("tap @AccountAppleClick\nwait 1");
    // With the session gone, the next tap on the same button has to end at the login screen.
    manager().gameServerSession.reset();
    Run("tap @AccountAppleClick\nuntil @LoginPlatformGuestClick");
  }
}

/// With the game server, and with the backend.
class AccountTest : public SettingsTest, public testing::WithParamInterface<bool> {
 protected:
  // The transport must be chosen before Open, which boots the game.
  void SetUp() override {
    options.build.gameServer = GetParam();
    Open();
  }
  void Link() {
    Run("tap @AccountGoogleClick");
    EXPECT_EQ(Message(), Localized("settings.account.linkGoogle.success"));
    Run("tap @confirmClick");
  }
  // Types the exact word that unlocks the confirm button. It does not wait for the outcome, so
  // each test can look at the time in between.
  void Delete() { Run("tap @AccountDeleteClick\ntap panel/input\ntype DELETE\ntap @confirmClick"); }
  std::string HomeFile(std::string_view name) { return fmt::format("{}/{}", driver().game().home(), name); }
};

INSTANTIATE_TEST_SUITE_P(, AccountTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "GameServer" : "Backend"; });

TEST_P(AccountTest, ALinkedAccountIsFoundAfterSigningOutAndFromASecondDevice) {
  Link();
  EXPECT_EQ(TextAt("google/Text_Ok"), Localized("settings.account.signout"));
  EXPECT_FALSE(IsVisible("@OtherSigninClick"));

  // Signing out does not strand a save that is still waiting.
  player().playerData.chestLevelExp = 5;
  // Queues a save and signs out before it has gone. The 5 that returns after the next sign-in
  // proves that it was sent first.
  player().SaveServerWait({});
  Run("tap @AccountGoogleClick\ntap @confirmClick\nuntil @LoginPlatformGoogleClick");
  EXPECT_EQ(desktop().platformGames.IdToken(), "");
  Run("tap @LoginPlatformGoogleClick\nboot");
  EXPECT_EQ(player().playerData.chestLevelExp, 5);

  // Forgetting the device identifier, the preferences and the login platform makes this a second
  // device. That is why the terms have to be accepted again, and only the Google identity can lead
  // back to the record.
  std::filesystem::remove(HomeFile("device-id"));
  driver().engine().preferences().DeleteAll();
  LoginPlatformSet(kLoginNone);
  Run("restart\ntap @TermsAcceptAllClick\ntap @LoginPlatformGoogleClick\nboot");
  EXPECT_EQ(player().GemGet(), 777);
  Run("tap @ShopClick\ntap @GemFreeClick\ntap GotDimed\nwait 4");
  // The 777 gems of the record plus the 20 of the free offer, read from the stored copy once the
  // save has had time to go out.
  EXPECT_EQ(Run("stored")["goods"]["Gem"], 797);
}

TEST_P(AccountTest, AFailedLinkSaysWhyAndLeavesAGuest) {
  // Gives the Google identity an account of its own on the server beforehand, so the first attempt
  // is refused as already linked. The second fails because the server is down. After either one
  // the player must be a guest again with no token left over.
  driver().game().embedded().server().AccountEnsure(
      {std::string(server::kGoogleIdentity), SecretFileLoad(HomeFile("games-account"))});
  for (const auto& [fault, reason] : {std::pair{"none", "alreadyLinked"}, {"down", "otherReason"}}) {
    Run(fmt::format("fault {}\ntap @AccountGoogleClick", fault));
    EXPECT_EQ(Message(), Localized(fmt::format("settings.account.linkGoogle.fail.{}", reason)));
    EXPECT_THAT(Run("problems").dump(), HasSubstr("not linked"));
    Run("tap @confirmClick");
    EXPECT_TRUE(PlayerIsGuest());
    EXPECT_EQ(desktop().platformGames.IdToken(), "");
  }

  // The other player's game is still within reach.
  Run("fault none\ntap @OtherSigninClick\ntap @LoginPlatformGoogleClick\nboot");
  EXPECT_EQ(player().StageGet(), -1);
}

TEST_P(AccountTest, TheBackKeyDoesNothingWhileALinkIsAwaited) {
  // The first wait lets earlier saves finish, so the slow answer belongs to the link. The back key
  // falls in that gap and must close neither the panel nor the wait.
  Run("wait 4\nfault slow 2\ntap @AccountGoogleClick\nback");
  EXPECT_TRUE(IsVisible("front/waiting") && IsVisible("@AccountGoogleClick"));
  EXPECT_EQ(Message(), Localized("settings.account.linkGoogle.success"));
  EXPECT_EQ(LoginPlatformGet(), kLoginGoogle);
}

TEST_P(AccountTest, ASaveThatFailsWhileALinkIsUnderWayKeepsItsDialogWhenTheLinkEnds) {
  Run("wait 4\nfault slow 2\ntap @AccountGoogleClick\nwait 0.5");
  player().SaveServerWait({});
  // The link was requested under the slow fault and is already on its way, so the new fault
  // strikes the queued save. That puts the failure's dialog on screen before the link has
  // finished.
  Run("fault fail\nwait 0.2");
  EXPECT_EQ(Message(), Localized("error.021"));
  // The link still holds the waiting sign, and then ends: the failure's dialog is the way on.
  Run("back\nwait 3");
  EXPECT_FALSE(IsVisible("front/waiting"));
  EXPECT_EQ(Message(), Localized("error.021"));
  EXPECT_EQ(LoginPlatformGet(), kLoginGoogle);
  Run("fault none\ntap @confirmClick\nwait 1\nboot");
  EXPECT_EQ(player().GemGet(), 777);
}

TEST_P(AccountTest, DeletionNeedsTheExactWordAndReachesTheServerBeforeLeaving) {
  for (const char* typed : {"delete", "DELETE!"}) {
    // Neither the wrong case nor an extra character will do; the button must stay dead for both.
    Run(fmt::format("tap @AccountDeleteClick\ntap panel/input\ntype {}", typed));
    EXPECT_FALSE(CanTap("@confirmClick")) << typed;
    Run("tap @closeClick");
  }

  Link();
  Run("fault slow 2");
  Delete();
  // The answer takes two seconds, so after one the panel must still be waiting.
  Run("wait 1");
  EXPECT_TRUE(IsVisible("front/waiting"));
  Run("until @LoginPlatformGoogleClick");
  // Read as soon as the login screen appears. Stage -1, that of a new player, shows that the
  // server had deleted the record before the player was let go.
  EXPECT_EQ(Run("stored")["stage"], -1);
  Run("fault none\ntap @LoginPlatformGoogleClick\nboot");
  EXPECT_EQ(player().StageGet(), -1);
  EXPECT_NE(player().GemGet(), 777);
}

TEST_P(AccountTest, ADeletionThatFailsSaysSoAndKeepsTheRecord) {
  Run("wait 4\nfault fail");
  Delete();
  EXPECT_EQ(Message(), Localized("error.021"));
  // Waved away, it would leave the old account on screen and a new one in play.
  Run("back");
  EXPECT_TRUE(CanTap("@confirmClick"));
  // Confirming leads back to signing in, where the old record with its 777 gems is still there.
  Run("fault none\ntap @confirmClick\nwait 1\nboot");
  EXPECT_EQ(player().GemGet(), 777);
}

TEST_P(AccountTest, AnAccountCanBeDeletedFromAPausedBattle) {
  // Leaves the settings for the lobby, starts a battle, pauses it and opens the same panel from
  // there.
  Run("back\ntap @MoreMenuHideClick\ntap @GameUIPlay.PlayClick\ntap @GameUICoreAbility.Click\ntap "
      "@PauseClick\ntap @SettingClick");
  Delete();
  Run("tap @LoginPlatformGuestClick\nboot");
  EXPECT_EQ(player().StageGet(), -1);
}

}  // namespace
}  // namespace tb
