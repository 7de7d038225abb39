// From the first frame to "core": terms, signing in, the login reply, and every way in which that can fail.
#include <fmt/core.h>

#include <cstring>
#include <filesystem>

#include "app/boot/game_ui_loading.hpp"
#include "app/game_manager.hpp"
#include "common/preference_keys.hpp"
#include "engine/assets/files.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "player/player_data_manager.hpp"
#include "server/http_server.hpp"
#include "tests/game/game_fixture.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tools/driver/game.hpp"

namespace tb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A short record of a player past the first stages. Tests read its stage back to see that it was
// really loaded.
constexpr std::string_view kVeteran = R"({"stage": 3, "stageCurrent": 3})";

// Most tests stop at the platform panel, set a fault or a false reply, and try to sign in.
// MessageAfter returns to that panel, so several failures can follow one another before SignInWith
// shows that a retry works.
class BootTest : public GameFixture {
 protected:
  Preferences& preferences() { return driver().engine().preferences(); }
  DesktopServices& desktop() { return driver().game().desktop(); }
  std::vector<std::string> Events() { return Run("events"); }
  std::string Scene() { return Run("state")["scene"]; }

  /// Starts the game as a player who has accepted the terms and is asked how to sign in.
  void StartAtPlatformChoice(std::string_view record = kVeteran) {
    // The preferences belong to the running engine, so they can be set only once the game has
    // started, and have to be in place before loading gets to the terms and the sign-in.
    Start(record);
    preferences().SetString(kPrefTermsAcceptDate, "2026-01-01 00:00:00");
    LoginPlatformSet(kLoginNone);
    Run("until loginPlatform");
  }

  /// Taps a button of the platform panel, and reads and closes the message that must follow.
  std::string MessageAfter(std::string_view button) {
    // The 15 seconds are longer than the slowest fault used here, a reply held back for 11, so
    // that a timeout has its chance to be told.
    Run(fmt::format("tap loginPlatform/{}\nuntil popupMessage 15\nwait 2", button));
    const std::string message = TextAt("popupMessage/panel/info");
    Run("tap @MessagePopupHide");
    // A failed attempt must leave the player able to choose again, with the panel back and the
    // loading bar gone.
    EXPECT_TRUE(IsVisible("loginPlatform"));
    EXPECT_FALSE(IsVisible("slider"));
    return message;
  }

  void SignInWith(std::string_view button) {
    Run(fmt::format("tap loginPlatform/{}", button));
    ASSERT_TRUE(driver().WaitUntil(GameManager::IsCore));
  }

  void LoginAnswers(std::string reply) {
    // The reply is captured by value because the function stays in place after this call ends.
    // Requests to other paths get an empty result and are answered by the server as usual.
    driver().game().embedded().fault.intercept = [reply](const server::Request& request) {
      return request.path == "/rpc/login" ? std::optional(server::Response{.body = reply}) : std::nullopt;
    };
  }

  static std::string LoadError(int code) { return Localized("error.serverLoad", {std::to_string(code)}); }
};

TEST_F(BootTest, AFirstRunAsksForConsentAndGoesIntoTheTutorial) {
  const LogCapture log;
  // With the clock at 09:00 UTC, a local time of 18:00 shows that the date of acceptance is
  // written in the player's own time zone.
  options.utcOffset = std::chrono::hours(9);
  Start();
  Run("until popupTerms\ntap agreePush\ntap agreeTerms\nwait 3");
  // Privacy is not yet agreed to, so the accept button must not take a tap, which the driver
  // reports by throwing.
  EXPECT_THROW(Run("tap @TermsAcceptClick"), driver::Failure);
  EXPECT_FALSE(IsVisible("playerId"));
  EXPECT_THAT(Events(), ElementsAre("Loading_0_Init", "Loading_1_Init_Terms"));

  Run("tap agreePrivacy\ntap @TermsAcceptClick");
  EXPECT_THAT(preferences().GetString(kPrefTermsAcceptDate), testing::StartsWith("2026-03-02 18:00:"));
  // Agreeing to reminders is recorded in the same moment as the terms, so the two dates must match
  // to the second.
  EXPECT_EQ(preferences().GetString(kPrefPushDate), preferences().GetString(kPrefTermsAcceptDate));
  EXPECT_TRUE(desktop().reminders.PermissionIsGranted(kNotificationPermission));

  std::vector<std::string> captions;
  // The condition also does the recording: each time it is checked it notes the caption, until the
  // core scene is there.
  ASSERT_TRUE(driver().WaitUntil([&] {
    if (IsVisible("slider")) captions.push_back(TextAt("slider"));
    return GameManager::IsCore();
  }));
  EXPECT_EQ(captions.front(), Localized("loading.slider.resource") + "...0%");
  // Only the first and last captions are fixed in place. The one in between is looked for
  // anywhere, since a caption is noted many times over.
  EXPECT_THAT(captions, Contains(Localized("loading.slider.data") + "...75%"));
  EXPECT_EQ(captions.back(), Localized("loading.slider.complete") + "...100%");

  EXPECT_THAT(Events(), testing::IsSupersetOf({"Loading_2_TermsAccept_Part", "Loading_3_LoginSuccess"}));
  EXPECT_FALSE(Run("state")["battle"].is_null());
  EXPECT_FALSE(player().IsObrin);
  EXPECT_EQ(desktop().reminders.scheduled().size(), 30u);
  for (const char* once :
       {"GameManager Start", "GameManager Init", "GameUILoading Init", "Update Check (1)"}) {
    // A second start of any of these would leave a second line in the log.
    EXPECT_EQ(log.Count(once), 1) << once;
  }
}

TEST_F(BootTest, TheReminderIsOptionalAndOldPhonesAreNotAsked) {
  Start(kVeteran);
  Run("tap agreeTerms\ntap agreePrivacy\ntap @TermsAcceptClick\nboot");
  // The fallback of -1 tells a stored refusal of 0 from a preference that was never written.
  EXPECT_EQ(preferences().GetInt(kPrefPush, -1), 0);
  EXPECT_THAT(desktop().reminders.scheduled(), IsEmpty());
  EXPECT_FALSE(desktop().reminders.PermissionIsGranted(kNotificationPermission));

  // Android asks for notifications at run time only from level 33 on. At 32 the reminder is
  // switched on without any permission being granted.
  options.osLevel = 32;
  Boot(kVeteran);
  EXPECT_EQ(preferences().GetInt(kPrefPush), 1);
  EXPECT_FALSE(desktop().reminders.PermissionIsGranted(kNotificationPermission));
}

TEST_F(BootTest, TheLanguageIsTheSystemsUntilOneIsChosen) {
  options.systemLanguage = "ko_KR";
  Start();
  Run("tap @TermsLinkClick");
  EXPECT_EQ(desktop().device.lastOpened(), options.settings.webHost + "/my/terms_of_service.php?lang=ko");

  // The system stays Korean in this loop, so the chosen language has to win over it each time,
  // with 0 counting as a choice too.
  for (const int language : {0, 1, 2}) {
    options.language = language;
    Start();
    Run("tap @TermsPrivacyLinkClick");
    EXPECT_EQ(manager().LanguageGet(), language);
    EXPECT_EQ(desktop().device.lastOpened(), options.settings.webHost + "/my/market_privacy.php");
  }
}

TEST_F(BootTest, AfterAServerFailureOnlyTheNextStartWaitsForATap) {
  Boot(kVeteran);
  const std::string account = preferences().GetString(kPrefPlayerId);
  // The mark of a failed save makes the next start stop at tapToContinue, where the player can
  // copy the account id.
  preferences().SetString(kPrefServerSaveFail, "fail");
  Run("restart\nwait 5\nuntil tapToContinue\ntap playerId");
  EXPECT_EQ(desktop().device.lastCopied(), account);
  EXPECT_EQ(TextAt("popupMessage/panel/info"), Localized("common.clipboard"));

  // The waiting start was not tapped through, so reaching core without a tap shows that the mark
  // is used up when it is read, not when the player answers.
  Run("restart\nwait 5");
  EXPECT_EQ(Scene(), "core");
}

TEST_F(BootTest, CoreWithoutASessionGoesBackToLoading) {
  Boot(kVeteran);
  const GameManager* first = &manager();
  manager().SignOut();
  // Loading core directly skips the sign-in that normally comes first.
  driver().engine().scenes().Load("core");
  Run("until loginPlatform");
  // The manager outlives the change of scene, so the loading scene must not bring a second one,
  // and the address has to stay the same.
  EXPECT_EQ(driver().engine().scenes().root().GetAllBelow<GameManager>(), std::vector{&manager()});
  EXPECT_EQ(&manager(), first);
  Run("boot");

  // This time there is no manager at all, so core has to send the game back to loading, where a
  // new one is made and the saved record is found again.
  manager().DestroyManager();
  driver().engine().scenes().Load("core");
  Run("until %GameUILoading\nboot");
  EXPECT_EQ(Run("record")["stage"], 3);
}

TEST_F(BootTest, AFaultyLoginReplyGivesItsCodeAndARetryRecovers) {
  // Left without its closing brace, so that each case can add its own player data. It also gives a
  // flag and a time as strings, which must be accepted.
  const std::string sound = R"({"updateNeeded": "False", "obrin": false, "utcTime": "1772442000000")";
  // The code follows the first field at fault: 1010 for updateNeeded, 1020 for obrin, 1030 for
  // utcTime, 1140 for absent player data and 1150 for data that cannot be read. An empty reply
  // lacks them all and gives 1010.
  const std::pair<std::string, int> cases[] = {
      {"{}", 1010},
      {R"({"updateNeeded": "maybe", "obrin": false, "utcTime": 1})", 1010},
      {R"({"updateNeeded": false, "utcTime": 1})", 1020},
      {R"({"updateNeeded": false, "obrin": "true", "utcTime": 1})", 1020},
      {R"({"updateNeeded": false, "obrin": false})", 1030},
      {R"({"updateNeeded": false, "obrin": false, "utcTime": 1.5})", 1030},
      {R"({"updateNeeded": false, "obrin": false, "utcTime": 9000000000000000000})", 1030},
      {sound + R"(, "playerData": null})", 1140},
      {sound + R"(, "playerData": {"stage": "three"}})", 1150},
  };
  StartAtPlatformChoice();
  for (const auto& [reply, code] : cases) {
    LoginAnswers(reply);
    EXPECT_EQ(MessageAfter("guest"), LoadError(code)) << reply;
    EXPECT_THAT(Events(), Contains(LoadError(code)));
  }
  EXPECT_EQ(Run("problems").size(), 1u);

  // This is valid JSON, but nested a hundred thousand deep. It has to end in an ordinary message
  // instead of exhausting the stack of a recursive parser.
  LoginAnswers(sound + R"(, "playerData": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
  EXPECT_EQ(MessageAfter("guest"), Localized("error.003"));

  // The stored record says stage 3, so a 2 can only come from this reply.
  LoginAnswers(sound + R"(, "playerData": {"stage": 2, "stageCurrent": 2}})");
  SignInWith("guest");
  EXPECT_EQ(Run("record")["stage"], 2);
}

TEST_F(BootTest, AnUnreadableRecordIsLeftAsItIs) {
  // The text breaks off in the middle of a value, as an interrupted write would leave it.
  const std::string broken = R"({"stage": 3, "goods": {"Gold": )";
  StartAtPlatformChoice(broken);
  EXPECT_EQ(MessageAfter("guest"), LoadError(1150));
  EXPECT_THAT(Run("problems").dump(), HasSubstr("cannot be read"));
  // Ten seconds and a restart give any save the time to happen. The stored text must still match
  // to the byte, so that nothing is written over it.
  Run("wait 10\nrestart");
  EXPECT_EQ(Run("stored"), broken);
}

TEST_F(BootTest, EveryTableHasItsCodeAndARetryLoadsItAgain) {
  const std::pair<std::string, int> tables[] = {
      {"ally", 1040},     {"item", 1060}, {"ability", 1070},         {"chest-level", 1080},
      {"mission", 1090},  {"pass", 1100}, {"start-challenge", 1110}, {"stage", 1120},
      {"roulette", 1130}, {"enemy", 1050}};
  const TempFolder data;
  // The files are moved about below, so the test works on a copy and points the game at it before
  // the start.
  data.MirrorShippedData();
  options.data = data.path();
  StartAtPlatformChoice();

  for (const auto& [table, code] : tables) {
    const std::string file = data / fmt::format("tables/data-{}.csv", table);
    // One table at a time is away and is put back before the next, so each code belongs to one
    // table. Since all attempts share one start, tables kept from an earlier attempt would hide
    // the loss.
    std::filesystem::rename(file, file + ".away");
    MessageAfter("guest");
    EXPECT_THAT(Events(), Contains(LoadError(code))) << table;
    EXPECT_THAT(Run("problems").dump(), HasSubstr(table));
    std::filesystem::rename(file + ".away", file);
  }
  SignInWith("guest");
  EXPECT_EQ(Run("record")["stage"], 3);
}

TEST_F(BootTest, ATableThatReadsButCannotBePlayedStopsTheStartUp) {
  struct Case {
    const char *table, *part, *replacement;
    int code;
    const char* complaint;
  };
  // Renumbering a row leaves a gap: with 13 turned into 12, stage 13 is missing. The minus after
  // Bat lands in front of its health, and Slow is left with the values of a skill that needs
  // fewer.
  const Case cases[] = {{"stage", "\n13,", "\n12,", 1120, "data-stage.csv at 13: the stage is missing"},
                        {"pass", "\n40,", "\n140,", 1100, "data-pass.csv at 40: the level is missing"},
                        {"roulette", "\n7,", "\n8,", 1130, "data-roulette.csv at 7: the slot is missing"},
                        {"enemy", ",Slime,", ",Slim,", 1050, "there is no template _game/Enemy/Slim"},
                        {"enemy", ",Bat,", ",Bat,-", 1050, "data-enemy.csv at 1: health is -"},
                        {"ally", "NearAttackPower:Tile", "Slow:Always", 1040, "Slow has too few values"}};
  const TempFolder data;
  data.MirrorShippedData();
  options.data = data.path();
  StartAtPlatformChoice();

  for (const Case& each : cases) {
    const std::string file = fmt::format("tables/data-{}.csv", each.table);
    const std::string shipped = ReadFile(data / file).value();
    // The change is made on a copy, because the shipped text is written back afterwards. If the
    // part is no longer in the table, replace throws, so a case cannot pass without its change.
    data.Write(file, std::string(shipped).replace(shipped.find(each.part), std::strlen(each.part),
                                                  each.replacement));
    MessageAfter("guest");
    EXPECT_THAT(Events(), Contains(LoadError(each.code))) << each.complaint;
    EXPECT_THAT(Run("problems").dump(), HasSubstr(each.complaint));
    data.Write(file, shipped);
  }
}

TEST_F(BootTest, AnOutdatedGameIsSentToTheStore) {
  const LogCapture log;
  // One above the current version is the smallest demand that this game fails to meet.
  options.lowestVersion = GameCommon::VersionCodeGet() + 1;
  StartAtPlatformChoice();
  Run("tap loginPlatform/google\ntap @LinkClick");
  EXPECT_EQ(TextAt("popupMessage/panel/info"), Localized("version.updateNeeded.message"));
  EXPECT_EQ(desktop().device.lastOpened(), "market://details?id=" + options.settings.packageId);

  Run("tap @MessagePopupHide\nwait 5");
  EXPECT_EQ(log.Count("Start Immediate Update"), 2);
  EXPECT_FALSE(desktop().platformGames.isSignedIn());
  // The choice of platform is kept although the sign-in itself did not happen, and no tables were
  // loaded either.
  EXPECT_EQ(LoginPlatformGet(), kLoginGoogle);
  EXPECT_TRUE(manager().missionDatas.empty());
  EXPECT_EQ(Scene(), "loading");
}

TEST_F(BootTest, EachFaultHasItsMessageForEachWayOfSigningIn) {
  struct Case {
    bool gameServer;
    const char *button, *fault, *messageKey;
  };
  // The same fault gives another message depending on the server in use and on the button, so the
  // expected key is listed for each combination.
  constexpr Case kCases[] = {
      {true, "guest", "down", "error.003"},     {true, "guest", "garbage", "error.003"},
      {true, "guest", "slow 11", "error.003"},  {true, "google", "down", "error.002"},
      {true, "google", "garbage", "error.002"}, {false, "guest", "down", "error.internet"},
      {false, "guest", "garbage", "error.008"}, {false, "google", "down", "error.002"},
  };
  for (const auto& [gameServer, button, fault, messageKey] : kCases) {
    SCOPED_TRACE(fmt::format("{} {} {}", gameServer, button, fault));
    options.build.gameServer = gameServer;
    // The kind of server is a build option, so each case needs a start of its own.
    StartAtPlatformChoice();
    Run(fmt::format("fault {}", fault));
    EXPECT_EQ(MessageAfter(button), Localized(messageKey));
    // A guest's choice is remembered in spite of the failure, while a failed platform sign-in is
    // forgotten. The view makes this a comparison of text, not of pointers.
    EXPECT_EQ(LoginPlatformGet(), button == std::string_view("guest") ? kLoginGuest : kLoginNone);
    EXPECT_FALSE(desktop().platformGames.isSignedIn());

    // A refusal by the server comes out as code 1010 whichever server and button are used.
    Run("fault fail");
    EXPECT_EQ(MessageAfter(button), LoadError(1010));
    // Two seconds are within the time limit, so a slow reply still signs the player in, on the
    // same start that has just failed twice.
    Run("fault slow 2");
    SignInWith(button);
  }
}

TEST_F(BootTest, OtherRefusalsAreToldAsTheyAre) {
  options.build.gameServer = false;
  StartAtPlatformChoice();
  Run("fault slow 11");
  // Without the game server a timeout is shown in the plain words of the request layer and is not
  // translated.
  EXPECT_EQ(MessageAfter("guest"), kRequestTimedOut);

  // A directory in place of the account file keeps the file from being opened, which makes the
  // platform sign-in fail on the device itself.
  std::filesystem::create_directory(driver().game().home() + "/games-account");
  EXPECT_EQ(MessageAfter("google"), Localized("error.001"));
}

TEST_F(BootTest, EveryWayOfSigningInFindsItsSaveAgainAndLogsNoSecret) {
  const TempFolder folder;
  const std::string key = "the-key-of-the-server";
  server::GameServer remote(folder / "store", {.key = key});
  // Port 0 lets the system pick a free one, which is read back for the address below. Declared
  // after the game server it serves, the listener is also destroyed before it.
  const server::HttpServer http(remote, "127.0.0.1", 0);

  for (const bool overHttp : {false, true}) {
    for (const bool gameServer : {true, false}) {
      for (const char* button : {"guest", "google"}) {
        SCOPED_TRACE(fmt::format("{} {} {}", overHttp, gameServer, button));
        // Made anew for each of the eight combinations, the capture covers the first sign-in, the
        // save and the restart.
        const LogCapture log;
        options.build.gameServer = gameServer;
        options.settings.gameServer = {overHttp ? fmt::format("http://127.0.0.1:{}", http.port()) : "", key};
        StartAtPlatformChoice({});
        SignInWith(button);
        // A value that a new player does not have, so finding it after the restart proves that the
        // save was stored and found again.
        player().playerData.chestLevelExp = 7;
        player().SaveServerWait({});

        Run("restart\nboot");
        EXPECT_EQ(Run("record")["chestLevelExp"], 7);
        const SessionPtr session = manager().gameServerSession;
        for (const std::string& secret : {key, desktop().device.facts().uniqueIdentifier,
                                          desktop().platformGames.IdToken(), session ? session->token : ""}) {
          // There may be no session, and then its token is empty. An empty string is contained in
          // any text, so it has to be passed over here.
          EXPECT_TRUE(secret.empty() || !log.Contains(secret));
        }
      }
    }
  }
}

TEST_F(BootTest, AnIPhoneOffersAppleAndAnEditorMakesATester) {
  options.platform = PlatformKind::IPhone;
  StartAtPlatformChoice();
  EXPECT_TRUE(IsVisible("loginPlatform/apple"));
  EXPECT_FALSE(IsVisible("loginPlatform/google"));
  preferences().SetString("AppleIdentityToken", "the-token-of-an-apple-account");
  // A guest sign-in fails first and leaves its choice behind, which the Apple sign-in must then
  // replace.
  Run("fault down");
  MessageAfter("guest");
  Run("fault none");
  // Called directly, with the token already in the preferences, in place of a tap on the Apple
  // button.
  manager().gameUILoading->AppleSignIn();
  ASSERT_TRUE(driver().WaitUntil(GameManager::IsCore));
  EXPECT_EQ(LoginPlatformGet(), kLoginApple);
  EXPECT_FALSE(player().IsObrin);

  options.platform = PlatformKind::Editor;
  Boot(kVeteran);
  EXPECT_TRUE(player().IsObrin);

  // The assignment resets all other options too, the editor platform among them, so only the
  // tester flag can have its effect here.
  options = {.tester = true};
  Boot(kVeteran);
  EXPECT_TRUE(player().IsObrin);
}

TEST_F(BootTest, ThePublishTypeChoosesTitleAndLog) {
  const BuildSettings settings;
  for (const auto& [type, title] : {std::pair{PublishType::Test, settings.backendTitleTest},
                                    {PublishType::Personal, settings.backendTitlePersonal},
                                    {PublishType::Live, settings.backendTitleLive}}) {
    options.build = {.publishType = type, .gameServer = false};
    Start(kVeteran);
    Json sentTitle;
    // It only reads the title and returns nothing, so the server still answers. As it holds
    // sentTitle by reference, it must not be called once this round is over.
    driver().game().embedded().fault.intercept = [&](const server::Request& request) {
      if (request.path == server::kBackendApi.authenticate) sentTitle = Json::parse(request.body)["title"];
      return std::nullopt;
    };
    Run("boot\nfault none");
    EXPECT_EQ(sentTitle, title);
    // Lines may still be waiting in memory, so they are written out before the file is read.
    Log::Flush();
    const std::string written = ReadFile(driver().game().home() + "/game.log").value_or("");
    // The two sides must agree: the line is absent for a live build and present for the others. A
    // missing file reads as empty text and counts as absent.
    EXPECT_EQ(written.find("GameManager Init") == std::string::npos, type == PublishType::Live);
  }
}

TEST_F(BootTest, TheTestSwitchesAskForThePlatformAndSkipTheUpdateCheck) {
  // The capture begins before the start, so that an update check in the first frames would be
  // caught as well.
  const LogCapture log;
  options.build = {.tempLoginCheck = true, .qordaTest = true};
  Start(kVeteran);
  // The boot comes last because the panel has to appear first, even though this player has only
  // just accepted the terms.
  Run("tap @TermsAcceptAllClick\nwait 3\nuntil loginPlatform\nboot");
  EXPECT_FALSE(log.Contains("Update Check"));
}

}  // namespace
}  // namespace tb
