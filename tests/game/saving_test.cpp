// The running game against its server: closing, sessions that run out, returning, and rewarded offers.
#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/time.hpp"
#include "player/player_data_manager.hpp"
#include "tests/game/game_fixture.hpp"
#include "tools/driver/game.hpp"

namespace tb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class SavingTest : public GameFixture {
 protected:
  // Five seconds let the start's own save go out, and reading the events here keeps those of the
  // boot out of the exact lists that tests compare later.
  void SetUp() override {
    Boot(R"({"stage": 6, "stageCurrent": 6})");
    Run("wait 5\nevents");
  }

  /// Leaves a mark in the record and asks for a save.
  void Save(int mark) {
    // The field serves as a plain number that is easy to find again in the stored record.
    player().playerData.chestLevelExp = mark;
    player().SaveServerWait({});
  }
  Json StoredMark() { return Run("stored")["chestLevelExp"]; }
  DateTime Now() { return driver().game().clock().UtcNow(); }
};

TEST_F(SavingTest, ClosingSendsAWaitingSaveAndAKillDoesNot) {
  // The first save leaves within half a second. The second falls inside the three seconds kept
  // between sends, so it still waits when the kill comes, and 1 stays stored.
  Save(1);
  Run("wait 0.5");
  Save(2);
  Run("wait 0.5\nrestart kill");
  EXPECT_EQ(StoredMark(), 1);

  Run("boot");
  // With game time stopped, the wait before a send does not run down, so mark 3 can reach the
  // server only through the close.
  Time::SetScale(0);
  Save(3);
  Run("wait 5\nrestart");
  EXPECT_EQ(StoredMark(), 3);

  Run("boot");
  Time::SetScale(0);
  Save(4);
  // The quit is posted so that it happens inside the engine's loop. The game is then gone in the
  // middle of the script, which is why the wait throws.
  driver().engine().Post([&] { manager().services().device->Quit(); });
  EXPECT_THROW(Run("wait 1"), driver::Failure);
  EXPECT_EQ(StoredMark(), 4);
}

TEST_F(SavingTest, AGameThatIsKilledInTheBackgroundHasSaved) {
  // Save 1 is still on its way when save 2 is asked for. The trip to the background must therefore
  // finish one send and start the next before the kill.
  Run("fault slow 2");
  Save(1);
  Run("wait 1");
  Save(2);
  Run("background\nwait 5\nrestart kill");
  EXPECT_EQ(StoredMark(), 2);
}

TEST_F(SavingTest, ClosingWaitsThreeSecondsAtMost) {
  // An answer after nine seconds is far beyond the limit, so the close has to give up by itself at
  // three.
  Run("fault slow 9");
  Save(1);
  const DateTime before = Now();
  driver().game().Close();
  EXPECT_EQ(Now() - before, 3s);
}

TEST_F(SavingTest, ASaveAskedForDuringASendFollowsIt) {
  // Save 1 is answered after about two seconds, and the next send leaves three seconds later, at
  // about five. The checks at four and six seconds lie on either side of that.
  Run("fault slow 2");
  Save(1);
  Run("wait 1");
  Save(2);
  Run("wait 3");
  EXPECT_EQ(StoredMark(), 1);
  Run("wait 2");
  EXPECT_EQ(StoredMark(), 2);
}

TEST_F(SavingTest, ASessionIsRenewedBeforeItsEndAndAfterTheServerHasEndedIt) {
  const DateTime firstEnd = manager().gameServerSession->expireTime;
  // Five minutes before the end the renewal is due. The first ten seconds fail with the server
  // down, so the renewal has to be tried again once it is back.
  driver().game().clock().Skip(firstEnd - Now() - 5min);
  Run("fault down\nwait 10\nfault none\nwait 30");
  EXPECT_GT(manager().gameServerSession->expireTime, firstEnd + 1h);

  Run("fault expire");
  Save(1);
  Run("wait 4");
  EXPECT_EQ(StoredMark(), 1);
}

TEST_F(SavingTest, ReturningAfterDaysSetsTheClockAndReconnects) {
  const int connects = driver().game().desktop().attribution.connects();
  // 259200 seconds are three days. The connection is counted on the return, not while the game is
  // in the background.
  Run("background\nskip 259200");
  EXPECT_EQ(driver().game().desktop().attribution.connects(), connects);
  Run("foreground\nwait 5");
  EXPECT_EQ(driver().game().desktop().attribution.connects(), connects + 1);
  EXPECT_LT(std::chrono::abs(player().TimerGet() - Now()), 2s);
  EXPECT_TRUE(manager().IsClientLoggedIn());
  EXPECT_THAT(Run("stored")["playerLastSaveTime"].get<std::string>(), testing::StartsWith("2026-03-05"));
}

TEST_F(SavingTest, AnOfferIsGrantedOnceCountedAndSaved) {
  std::vector<MissionValues>& daily = player().playerData.mission.at(MissionType::Daily);
  daily = {{.Mission = Mission::WatchAd}};
  int granted = 0;
  // The second tap comes while the first offer is still showing and must not earn a second reward.
  // Nothing is granted until frames run.
  for (int taps = 0; taps < 2; ++taps) {
    manager().ShowAdRewarded({.adType = GameManager::AdType::ShopGem, .callback = [&] { ++granted; }});
  }
  EXPECT_EQ(granted, 0);
  Run("wait 1");
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Run("events"), Json::array({"Ad_Watched_ShopGem"}));
  EXPECT_EQ(Run("stored")["mission"]["Daily"][0]["Progress"], 1);
}

TEST_F(SavingTest, ARefreshOfferReplacesAnyMissionButTheDailyOfferMission) {
  const LogCapture log;
  auto& missions = player().playerData.mission;
  for (const MissionType type : {MissionType::Daily, MissionType::Weekly}) {
    missions.at(type) = {{.Mission = Mission::WatchAd}};
    manager().ShowAdRewarded({.adType = GameManager::AdType::MissionRefresh, .missionType = type});
    Run("wait 1");
  }
  // Taken after the refresh, because the event carries the name of the new mission, not of the one
  // replaced.
  const Mission fresh = missions.at(MissionType::Weekly)[0].Mission;
  EXPECT_NE(fresh, Mission::WatchAd);
  EXPECT_EQ(missions.at(MissionType::Daily)[0].Mission, Mission::WatchAd);
  EXPECT_THAT(Run("events").get<std::vector<std::string>>(),
              ElementsAre("Ad_Watched_Daily_WatchAd",
                          fmt::format("Ad_Watched_MissionRefresh_Weekly_{}", NameOf(fresh))));
  // The daily offer mission counts the watched ad as its own progress and saves as a reward; the
  // weekly one is replaced and saves as a refresh.
  EXPECT_EQ(log.Count("SaveServerWait MissionReward"), 1);
  EXPECT_EQ(log.Count("SaveServerWait MissionRefresh"), 1);
}

}  // namespace
}  // namespace tb
