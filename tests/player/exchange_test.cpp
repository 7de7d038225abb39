/*
 * Follows the messages between the player's data and the server: when a save leaves, what it
 * carries, and where each failure leads. A test changes the record and asks for a save, runs
 * frames until the fake server holds a call, then answers it and inspects the call that Answer
 * returns. What the player would notice is read from the fake screens, the preferences and the
 * phone. Waits are counted in frames, thirty to a second, and sends keep three seconds between
 * them. That is why many tests begin with one answered send before they measure the next.
 */
#include "common/preference_keys.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/player/player_fixture.hpp"

namespace tb {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class Exchange : public PlayerTest {
 protected:
  // The order matters: the shipped data is mirrored first so that the empty boot screen replaces
  // the real one, and the engine must be restarted on that folder before the player is launched.
  Exchange() {
    // The way out of a failure needs a boot screen to go to; an empty one will do.
    data_.MirrorShippedData();
    data_.Write("_game/Scenes/loading.xml", R"(<Node name="loading"/>)");
    Restart({.dataFolder = data_.path()});
    Launch(R"({"stage":6,"stageCurrent":6})");
  }

  /// Changes the record in a way that a send shows, and asks for a save.
  void SaveGems(int gems) {
    record().goods[Goods::Gem] = gems;
    player->SaveServerWait({SaveType::ShopSummon});
  }
  static int GemsOf(const FakeServer::Call& call) { return call.record()["goods"]["Gem"]; }

  /// Frames until a call waits at the server.
  int FramesToSend() {
    int frames = 0;
    for (; server.calls.empty() && frames < 1000; ++frames) RunFrames(1);
    return frames;
  }

  // Compares the waits as a whole, which catches both a wait the exchange forgot to end and one of
  // another move that it ended by mistake. The check for an empty message keeps two missing texts
  // from passing as equal.
  void ExpectDialog(std::string_view titleKey, const std::string& message) {
    ASSERT_TRUE(screens.dialog);
    EXPECT_EQ(screens.dialog->title, GameCommon::GetString(titleKey));
    EXPECT_EQ(screens.dialog->message, message);
    EXPECT_NE(message, "");
    // The exchange's own wait is over; the others cover moves that are still under way.
    EXPECT_EQ(screens.holders, othersWaiting);
  }

  /// Waits of other moves, which a failure must leave up.
  std::set<WaitingFor> othersWaiting;

  void ConfirmAndExpectTheBootScreen() {
    // Deleting the key first proves that this confirmation wrote it, not an earlier failure. The
    // dialog is taken out of the screens before its confirm runs, so the next failure has to raise
    // its own. The new scene is there after one more frame.
    engine().preferences().DeleteKey(kPrefServerSaveFail);
    std::exchange(screens.dialog, {}).value().confirm();
    RunFrames(1);
    EXPECT_EQ(engine().scenes().activeName(), "loading");
    EXPECT_EQ(engine().preferences().GetString(kPrefServerSaveFail), "fail");
  }

 private:
  TempFolder data_;
};

TEST_F(Exchange, ASaveCarriesTheRecordAndTheDeviceWhichIsNeverLogged) {
  const LogCapture log;
  hero(Hero::Kyle).card = 7;
  bool called = false;
  player->SaveServerWait({SaveType::HeroLevelUp}, [&] { called = true; });
  // The second argument runs at once, before anything has been sent; it does not mean that the
  // server has the record.
  EXPECT_TRUE(called);
  EXPECT_EQ(FramesToSend(), 1);

  const FakeServer::Call call = server.Answer();
  EXPECT_EQ(call.name, "save2");
  EXPECT_EQ(call.payload, (Json{{"Value", ToJson(record())}, {"deviceId", "secret-device"}}));
  EXPECT_EQ(call.record()["hero"]["Kyle"]["Card"], 7);
  EXPECT_FALSE(player->SaveServerIsPending());
  EXPECT_FALSE(log.Contains("secret-device"));
}

TEST_F(Exchange, TheBackendIsAlsoToldTheRequest) {
  // Without the game server the payload also describes the request, and a host that cannot be
  // resolved gets the message about the internet instead of the one about saving.
  GameCommon::IS_GAME_SERVER = false;
  player->SaveServerWait({.saveType = SaveType::WaveChestGet, .stageCurrent = 7, .stageChestIndex = 2});
  FramesToSend();
  const Json request = server.Answer(ServiceError{std::string(kCannotResolve)}).payload["Request"];
  EXPECT_THAT(request, SizeIs(8));
  EXPECT_EQ(request["saveType"], 3);
  EXPECT_EQ(request["stageChestIndex"], 2);
  ExpectDialog("error", GameCommon::GetString("error.internet"));
}

TEST_F(Exchange, RequestsShareASendThreeSecondsAfterTheLast) {
  SaveGems(1);
  FramesToSend();
  server.Answer();
  RunSeconds(1);
  SaveGems(2);
  RunSeconds(0.5f);
  SaveGems(3);
  // The last send was answered 1.5 seconds ago, so 1.5 of the three seconds remain, or 45 frames.
  // The second request does not start the wait anew, and the one send carries the newer 3.
  EXPECT_NEAR(FramesToSend(), 45, 1);
  EXPECT_EQ(GemsOf(server.Answer()), 3);
  RunSeconds(1);

  // A hard save skips the spacing, though just one second has passed since the last send.
  player->SaveServerWait({.isHardSave = true});
  EXPECT_EQ(FramesToSend(), 1);
  server.Answer();

  // Seen from a clock set back by a day, the last send lies in the future. The wait must still be
  // the usual three seconds and not a day longer.
  phone.SetClock(phone.UtcNow() - 24h);
  SaveGems(4);
  EXPECT_EQ(FramesToSend(), 90) << "a device clock that was set back holds no save up";
}

TEST_F(Exchange, ARequestDuringASendIsFollowedByOneMore) {
  SaveGems(1);
  FramesToSend();
  SaveGems(2);
  SaveGems(3);
  RunSeconds(10);
  // While an answer is out, no second send starts, however long it takes. The three seconds then
  // count from the answer, and both requests go as one with the latest record.
  EXPECT_THAT(server.calls, SizeIs(1));
  EXPECT_EQ(GemsOf(server.Answer()), 1);
  EXPECT_EQ(FramesToSend(), 90);
  EXPECT_EQ(GemsOf(server.Answer()), 3);
  RunSeconds(10);
  EXPECT_THAT(server.calls, IsEmpty());
}

TEST_F(Exchange, ClosingTheGameSendsAtOnceWhatWaitsForGameTime) {
  Time::SetScale(0);
  SaveGems(1);
  RunSeconds(10);
  EXPECT_THAT(server.calls, IsEmpty());
  // Sends without waiting for game time, which stands still here. The next save is asked for while
  // this one is under way, so it has to follow the first answer even as the engine quits.
  player->SaveServerFlush();
  SaveGems(2);
  engine().NotifyQuit();
  EXPECT_EQ(GemsOf(server.Answer()), 1);
  EXPECT_TRUE(player->SaveServerIsPending());
  EXPECT_EQ(GemsOf(server.Answer(ServiceError{"down"})), 2);
  // After the failure nothing is pending any more, yet the next flush tries that record again.
  // Once it has succeeded, a further flush has nothing to send.
  EXPECT_FALSE(player->SaveServerIsPending());

  player->SaveServerFlush();
  EXPECT_EQ(GemsOf(server.Answer()), 2) << "a failed save gets a last try";
  player->SaveServerFlush();
  EXPECT_THAT(server.calls, IsEmpty());
}

TEST_F(Exchange, AnExpiredSessionIsLeftToTheClientToRenewAndNoSessionIsAFailure) {
  // The session is past its end, yet the save is handed over with that same session and no failure
  // is raised.
  phone.SetClock(phone.UtcNow() + 2h);
  SaveGems(1);
  FramesToSend();
  EXPECT_EQ(server.Answer().session, session);

  session = nullptr;
  bool called = false;
  player->SaveServerWait({SaveType::GameOver}, [&] { called = true; });
  EXPECT_TRUE(called);
  RunSeconds(4);
  ExpectDialog("error", GameCommon::GetString("error.serverSave", {"40"}));
}

TEST_F(Exchange, EveryFailedSaveLeadsThroughADialogToTheBootScreen) {
  // A missing or blank status is treated like an outright refusal, while a reply that cannot be
  // read, or whose status is no text, has a code of its own. A timeout counts as a failed save.
  const std::tuple<ServiceResult<std::string>, const char*, std::string> cases[] = {
      {std::string(R"({"status":"fail"})"), "error", GameCommon::GetString("error.021")},
      {std::string(R"({"status":""})"), "error", GameCommon::GetString("error.021")},
      {std::string("{}"), "error", GameCommon::GetString("error.021")},
      {std::string("<html>"), "error", GameCommon::GetString("error.023")},
      {std::string(R"({"status":false})"), "error", GameCommon::GetString("error.023")},
      {std::string(R"({"status":"deviceIdNotSame"})"), "popup.deviceIdNotSame.title",
       GameCommon::GetString("popup.deviceIdNotSame.message")},
      {ServiceError{"timed out"}, "error", GameCommon::GetString("error.serverSave", {"40"})},
  };
  // Signed in through the platform, so that each way out can be seen to sign out there as well.
  engine().preferences().SetString(kPrefLoginPlatform, kLoginGoogle);
  int failures = 0;
  othersWaiting = {WaitingFor::Link};
  for (const auto& [reply, title, message] : cases) {
    screens.WaitingShow(WaitingFor::Link);
    player->SaveServerWait(
        {}, {}, [] { ADD_FAILURE() << "confirmed"; }, [&] { ++failures; });
    FramesToSend();
    server.Answer(reply);
    ExpectDialog(title, message);
    // Another device has the account: playing on would be in vain.
    EXPECT_EQ(screens.dialog->isFinal, std::string_view(title) == "popup.deviceIdNotSame.title");
    ConfirmAndExpectTheBootScreen();
    // Once the player has left for the boot screen, the failed save is given up, so even a flush
    // sends nothing.
    player->SaveServerFlush();
    EXPECT_THAT(server.calls, IsEmpty());
  }
  EXPECT_EQ(failures, std::ssize(cases));
  EXPECT_EQ(phone.platformSignOuts, std::ssize(cases));
  // A failed save ends the platform's sign-in but leaves the game's session in place.
  EXPECT_TRUE(session);
}

TEST_F(Exchange, ADeletedAccountReachesTheServerBeforeThePlayerLeaves) {
  hero(Hero::Kyle).level = 9;
  SaveGems(1);
  FramesToSend();

  // With game time stopped, the deletion has to go out without the usual spacing, as the player is
  // waiting behind the guard.
  Time::SetScale(0);
  bool left = false;
  player->AccountDelete();
  player->SaveServerWait({SaveType::AccountDelete}, {}, [&] { left = true; });
  // A tick before the send must not touch the emptied record, or it would differ from the new
  // player's record expected below.
  player->TimePassedUpdate();
  server.Answer();
  EXPECT_FALSE(left) << "that send held the old record";
  EXPECT_TRUE(screens.waiting);

  FramesToSend();
  // The second send carries the fresh record, and just its confirmation lets the player leave and
  // takes the guard down.
  EXPECT_EQ(server.Answer().record().dump(), ToJson(PlayerDataSafe::NewPlayer()));
  EXPECT_TRUE(left);
  EXPECT_FALSE(screens.waiting);
}

TEST_F(Exchange, LeavingForTheBootScreenSendsTheLastSaveAndNothingAfterIt) {
  // Kept from before the sign-out, because the last save must still go out under the account it
  // belongs to.
  const SessionPtr own = session;
  SaveGems(1);
  SignOut();
  hasScreens = false;
  player->InitPlayerDataManager(*this);
  const FakeServer::Call call = server.Answer();
  EXPECT_EQ(GemsOf(call), 1);
  EXPECT_EQ(call.session, own);

  // Midnight passes while the tables load afresh and somebody else signs in.
  hero(Hero::Worker).level = 0;
  // A send from here on would put the old player's record into somebody else's account. Neither
  // the passing midnight nor the new sign-in may cause one.
  session = std::make_shared<GameServerSession>();
  player->TimerInit(At("2026-03-02T23:59:59"));
  RunSeconds(10);
  SignIn("{}");
  EXPECT_THAT(server.calls, IsEmpty());
}

TEST_F(Exchange, ReturningFromTheBackgroundSetsTheClockAndLeavesTheOtherGuardsUp) {
  // A save is awaited.
  screens.WaitingShow(WaitingFor::Save);
  // Pausing and resuming is what asks for the time. The answer ends that wait alone and leaves the
  // save's guard up.
  engine().SetPaused(true);
  engine().SetPaused(false);
  server.Answer(Json{{"status", "ok"}, {"utcTime", 1'772'625'600'000}}.dump());
  EXPECT_EQ(screens.holders, std::set{WaitingFor::Save});
  screens.WaitingHide(WaitingFor::Save);

  // The time may come as a number or as text, and both must set the clock to the same moment.
  for (const Json& utcTime : {Json(1'772'625'600'000), Json("1772625600000")}) {
    engine().SetPaused(true);
    engine().SetPaused(false);
    EXPECT_TRUE(screens.waiting);
    const FakeServer::Call call = server.Answer(Json{{"status", "ok"}, {"utcTime", utcTime}}.dump());
    EXPECT_EQ(call.name, "time");
    EXPECT_EQ(call.payload, (Json{{"deviceId", "secret-device"},
                                  {"applicationPlatform", "Android"},
                                  {"version", std::to_string(GameCommon::VersionCodeGet())}}));
    EXPECT_EQ(player->TimerGet(), At("2026-03-04T12:00:00"));
    EXPECT_FALSE(screens.waiting || screens.dialog);
  }
}

TEST_F(Exchange, NoClockIsAskedForOnTheWayOutOfTheScene) {
  // A sign-out, confirmed while the game was in the background, has already dropped the session.
  SignOut();
  // The scene change has been asked for, but no frame has run since, so the old scene still
  // receives the pause and the resume.
  engine().scenes().Load("loading");
  engine().SetPaused(true);
  engine().SetPaused(false);
  EXPECT_THAT(server.calls, IsEmpty());
  EXPECT_FALSE(screens.waiting || screens.dialog);
}

TEST_F(Exchange, EveryFailedTimeRequestShowsItsCode) {
  const auto code = [](const char* number) { return GameCommon::GetString("error.serverTime", {number}); };
  // A refusal counts even if a time comes with it. A time too large to convert gets the same code
  // as one that is no number, and a blank one has its own.
  const std::pair<ServiceResult<std::string>, std::string> cases[] = {
      {std::string(R"({"status":"fail","utcTime":1})"), code("25")},
      {std::string(R"({"status":"deviceIdNotSame"})"),
       GameCommon::GetString("popup.deviceIdNotSame.serverTime", {"26"})},
      {std::string(R"({"status":"updateNeeded"})"), GameCommon::GetString("version.updateNeeded.message")},
      {std::string("[]"), code("27")},
      {std::string(R"({"status":"ok","utcTime":"soon"})"), code("27")},
      {std::string(R"({"status":"ok","utcTime":9223372036854775807})"), code("27")},
      {std::string(R"({"status":"ok","utcTime":""})"), code("29")},
      {ServiceError{"timed out"}, code("30")},
  };
  const DateTime before = player->TimerGet();
  othersWaiting = {WaitingFor::Save};
  for (const auto& [reply, message] : cases) {
    screens.WaitingShow(WaitingFor::Save);
    player->ServerTimeWait();
    server.Answer(reply);
    ExpectDialog("error", message);
    EXPECT_EQ(screens.dialog->isFinal,
              message == GameCommon::GetString("popup.deviceIdNotSame.serverTime", {"26"}));
    ConfirmAndExpectTheBootScreen();
  }
  // None of the failures may have moved the clock, not even those whose reply held a time.
  EXPECT_EQ(player->TimerGet(), before);
  EXPECT_TRUE(session) << "a guest stays signed in";

  // With a platform sign-in, the same failure also drops the session, which a guest keeps.
  engine().preferences().SetString(kPrefLoginPlatform, kLoginGoogle);
  player->ServerTimeWait();
  server.Answer(ServiceError{"timed out"});
  ConfirmAndExpectTheBootScreen();
  EXPECT_FALSE(session);
}

}  // namespace
}  // namespace tb
