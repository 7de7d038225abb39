// When the server fails the running game, the player is told, returns to the boot screen, and can go on.
#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "common/preference_keys.hpp"
#include "player/player_data_manager.hpp"
#include "tests/game/game_fixture.hpp"

namespace tb {
namespace {

class ServerFailureTest : public GameFixture {
 protected:
  // One way for the server to fail and the text the player must then read. The code is the number
  // filled into that text, given where the message has one.
  struct Case {
    bool gameServer;
    const char *fault, *messageKey, *code = "";
  };

  // The option must be set before the boot that reads it. The wait lets the start's save finish,
  // so the record with 1 is confirmed before a test brings a fault in.
  void BootWith(bool gameServer) {
    options.build.gameServer = gameServer;
    Boot(R"({"stage": 3, "stageCurrent": 3, "chestLevelExp": 1})");
    Run("wait 5");
  }

  // Looks through the text of every node, so the message may stand anywhere in the dialog. The
  // fault is lifted before the tap on confirm, since the way back to the boot screen must work
  // again.
  void ExpectDialogThenBootScreen(const std::string& message) {
    Run("until %GameUIPopupConfirm 20");
    std::vector<std::string> texts;
    for (const Json& node : Run("tree")) texts.push_back(node.value("text", ""));
    EXPECT_THAT(texts, testing::Contains(message));
    // The failure itself may be logged as an error.
    Run("problems\nfault none\ntap @confirmClick\nuntil tapToContinue");
  }
};

TEST_F(ServerFailureTest, AFailedSaveIsToldAndTheLastConfirmedRecordComesBack) {
  // An answer after eleven seconds counts as none at all, so it shares the message and code of a
  // server that is down. Without the game server, the same lost connection has a message of its
  // own.
  constexpr Case kCases[] = {{true, "down", "error.serverSave", "40"},
                             {true, "slow 11", "error.serverSave", "40"},
                             {true, "fail", "error.021"},
                             {true, "garbage", "error.023"},
                             {true, "other-device", "popup.deviceIdNotSame.message"},
                             {false, "down", "error.internet"},
                             {false, "fail", "error.021"}};
  for (const auto& [gameServer, fault, messageKey, code] : kCases) {
    SCOPED_TRACE(fault);
    BootWith(gameServer);
    Run(fmt::format("fault {}", fault));
    player().playerData.chestLevelExp = 2;
    player().SaveServerWait({});
    ExpectDialogThenBootScreen(Localized(messageKey, {code}));

    // A slow server has stored the record although its answer came too late.
    Run("boot");
    EXPECT_EQ(Run("record")["chestLevelExp"], std::string_view(fault).starts_with("slow") ? 2 : 1);
    // A further save after the new boot shows that the failure left nothing behind that blocks
    // saving.
    player().playerData.chestLevelExp = 3;
    player().SaveServerWait({});
    EXPECT_EQ(Run("wait 4\nstored")["chestLevelExp"], 3);
  }
}

TEST_F(ServerFailureTest, AFailedTimeRequestIsTold) {
  constexpr Case kCases[] = {{true, "down", "error.serverTime", "30"},
                             {true, "fail", "error.serverTime", "25"},
                             {true, "garbage", "error.serverTime", "27"},
                             {true, "other-device", "popup.deviceIdNotSame.serverTime", "26"},
                             {false, "down", "error.internet"}};
  for (const auto& [gameServer, fault, messageKey, code] : kCases) {
    SCOPED_TRACE(fault);
    BootWith(gameServer);
    // The fault is set while the game is in the background, because the return is what asks for
    // the time.
    Run(fmt::format("background\nfault {}\nforeground", fault));
    ExpectDialogThenBootScreen(Localized(messageKey, {code}));
    Run("boot");
  }
}

TEST_F(ServerFailureTest, TheBackKeyWavesAFailureAwayOnlyWherePlayingOnIsNotInVain) {
  // A fault, the script that runs into it, and whether the back key may close the dialog that
  // follows. With the account on another device it may not, as no later save would be accepted.
  struct BackCase {
    const char *fault, *failing;
    bool isWavedAway;
  };
  constexpr BackCase kCases[] = {
      {"fail", "tap GameUIPlayChest", true},
      {"other-device", "tap GameUIPlayChest", false},
      {"fail", "background\nforeground", true},
      {"other-device", "background\nforeground", false},
      // The clock's failure comes last, over the device's.
      {"other-device", "tap GameUIPlayChest\nwait 1\nfault fail\nbackground\nforeground", false}};
  for (const auto& [fault, failing, isWavedAway] : kCases) {
    SCOPED_TRACE(fmt::format("{} {}", fault, failing));
    options.build.gameServer = true;
    Boot(R"({"stage": 3, "stageCurrent": 3, "waveChest": ["2-0"]})");
    // The logged errors are read before the back key is pressed, and the last half second gives
    // the dialog time to close.
    Run(fmt::format("wait 5\nfault {}\n{}\nwait 1\nproblems\nback\nwait 0.5", fault, failing));
    EXPECT_EQ(IsVisible("GameUIPopupConfirm"), !isWavedAway);
    Run("fault none");
    if (!isWavedAway) {
      Run("tap @confirmClick\nuntil tapToContinue");
      continue;
    }
    // A save that failed goes again with the next trip to the background: a claim is not undone.
    Run("background\nwait 1\nforeground\nsaved");
    // Both are read after the save has been confirmed, so a difference would mean that the claim
    // was lost on one side.
    const Json stored = Run("stored"), record = Run("record");
    EXPECT_EQ(stored["waveChest"], record["waveChest"]);
    EXPECT_EQ(stored["goods"], record["goods"]);
  }
}

TEST_F(ServerFailureTest, ABattleStandsStillBehindAFailureSoThatItIsNotLostUnplayed) {
  Boot(R"({"stage": 3, "stageCurrent": 3, "playerLastSaveTime": "2026-03-01T09:00:00"})");
  // The start's save leaves a few seconds into the battle.
  Run("tap @GameUIPlay.PlayClick\nwait 2\ntap @GameUICoreAbility.Click\nfault fail\nwait 4\nfault none");
  EXPECT_EQ(TextAt("GameUIPopupConfirm/panel/message"), Localized("error.021"));
  // A minute later the whole state of the battle must compare equal, so it must not advance at all
  // behind the dialog, and the pause screen must be up.
  const Json before = Run("state")["battle"];
  Run("wait 60");
  EXPECT_EQ(Run("state")["battle"], before);
  EXPECT_TRUE(IsVisible("pause"));
  Run("problems\ntap @confirmClick\nuntil tapToContinue\nboot");
  // The failed save was not stored, so the boot brings back the record from before the battle,
  // with its energy unspent.
  EXPECT_EQ(Run("record")["goods"]["Energy"], 30);
}

TEST_F(ServerFailureTest, ASessionThatCannotBeRenewedIsToldWithoutWaitingForASave) {
  BootWith(true);
  // No save is asked for here. 7300 seconds, a little over two hours, take the session past its
  // end while the server is down, and the failed renewal must raise the dialog by itself.
  Run("fault down\nskip 7300");
  ExpectDialogThenBootScreen(Localized("error.serverSave", {"40"}));
  Run("boot");
}

}  // namespace
}  // namespace tb
