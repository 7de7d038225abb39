// A player-data manager on the shipped tables, with everything around it faked.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "common/game_common.hpp"
#include "common/tables/game_enemy_manager.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "common/tables/lobby_tables.hpp"
#include "engine/time.hpp"
#include "player/player_app.hpp"
#include "player/player_data_json.hpp"
#include "player/player_data_manager.hpp"
#include "services/services.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// A literal that is no date throws here, so a typing slip fails the test instead of yielding some
// default time.
inline DateTime At(std::string_view text) { return ParseDateTime(text).value(); }

// Stands in for the game's screens by remembering what the rules asked of them. Red dots keep
// their last state, resets are counted, and a test can hang its own action on the challenge
// redraw.
struct FakeScreens : PlayerScreens {
  struct Dialog {
    std::string title;
    std::string message;
    std::function<void()> confirm;
    bool isFinal = false;
  };

  void ShopOffersUpdate() override { ++dailyResets; }
  void PassResetDisplayUpdate() override { ++seasonResets; }
  void StartChallengeDisplayUpdate() override { onChallengeRedraw(); }
  void StartChallengeHide() override { challengeHidden = true; }
  void MissionRedDotSet(bool lit) override { missionDot = lit; }
  void StartChallengeRedDotSet(bool lit) override { challengeDot = lit; }
  void MailRedDotSet(bool lit) override { mailDot = lit; }
  void RouletteRedDotSet(bool lit) override { rouletteDot = lit; }
  void WaitingShow(WaitingFor reason) override {
    // Reasons form a set, so showing one twice needs a single hide. With two different reasons
    // shown, hiding the first leaves waiting true until the second goes too.
    holders.insert(reason);
    waiting = true;
  }
  void WaitingHide(WaitingFor reason) override {
    holders.erase(reason);
    waiting = !holders.empty();
  }
  void FailureShow(const std::string& title, const std::string& message, std::function<void()> confirm,
                   bool isFinal) override {
    dialog = {title, message, std::move(confirm), isFinal};
  }

  // Starts as a lambda that does nothing, because calling an empty std::function would throw.
  std::function<void()> onChallengeRedraw = [] {};
  int dailyResets = 0, seasonResets = 0;
  bool challengeHidden = false, waiting = false;
  std::set<WaitingFor> holders;
  bool missionDot = false, challengeDot = false, mailDot = false, rouletteDot = false;
  std::optional<Dialog> dialog;
};

/// Both transports. Calls wait until the test answers them.
struct FakeServer : GameServerClient, BackendClient {
  struct Call {
    std::string name;
    Json payload;
    SessionPtr session;
    Completion<std::string> done;

    // The record travels as JSON text inside the JSON payload, hence the second parse. A call
    // without a Value throws.
    Json record() const { return Json::parse(payload.at("Value").get<std::string>()); }
  };

  void Rpc(SessionPtr session, std::string name, std::string payload, Completion<std::string> done) override {
    calls.push_back({name, Json::parse(payload), session, done});
  }
  void CloudFunctionCall(std::string name, std::string parameter, Completion<std::string> done) override {
    // Cloud functions join the same queue with a null session, so Answer serves both transports in
    // the order they were called.
    Rpc(nullptr, name, parameter, done);
  }
  /// Answers the oldest call, and returns it.
  Call Answer(ServiceResult<std::string> reply = std::string(R"({"status":"ok"})")) {
    // An empty queue throws here. The call is copied and removed before its completion runs, since
    // that completion may send a new call or answer the next one.
    const Call call = calls.at(0);
    calls.pop_front();
    call.done(reply);
    return call;
  }

  void Authenticate(Credential, Completion<SessionPtr>) override {}
  void SessionRenew(SessionPtr, Completion<Done>) override {}
  void LinkGoogle(SessionPtr, std::string, Completion<Done>) override {}
  void TitleSet(std::string) override {}
  bool IsClientLoggedIn() const override { return true; }
  void LoginWithDevice(const DeviceFacts&, Completion<std::string>) override {}
  void LoginWithGoogle(std::string, Completion<std::string>) override {}
  void LinkGoogle(std::string, Completion<Done>) override {}

  std::deque<Call> calls;
};

/// Its clock follows the engine's real time.
struct FakePhone : DeviceClock, Device, Reminders, PlatformGames {
  // Time moves with frames, not with the wall clock, so runs repeat exactly. Multiplying before
  // dividing keeps parts of a second: at 60 frames a second, frame 90 is 1.5 s after origin.
  DateTime UtcNow() const override { return origin + TimeSpan(1s) * Time::frame() / Time::kFrameRate; }
  DateTime LocalNow() const override { return UtcNow() + zone; }
  // Shifts origin by the difference, because frames already run still count. If it is 10:05 with
  // origin at 10:00, setting 09:00 moves origin to 08:55.
  void SetClock(DateTime time) { origin += time - UtcNow(); }

  const DeviceFacts& facts() const override { return deviceFacts; }
  void OpenUrl(const std::string&) override {}
  void ClipboardSet(const std::string&) override {}
  void Quit() override {}

  void ChannelRegister(const ReminderChannel&) override {}
  void Schedule(const Reminder& reminder) override { reminders.push_back(reminder); }
  void CancelAll() override { reminders.clear(); }
  bool PermissionIsGranted(std::string_view) const override { return true; }
  void PermissionRequest(std::string_view) override {}

  ServiceResult<Done> Activate(const PlatformGamesConfig&) override { return Done{}; }
  void Authenticate(Completion<Done>) override {}
  std::string IdToken() const override { return {}; }
  std::string ServerAuthCode() const override { return {}; }
  void SignOut() override { ++platformSignOuts; }

  DateTime origin;
  std::chrono::minutes zone{0};
  DeviceFacts deviceFacts{.uniqueIdentifier = "secret-device"};
  std::vector<Reminder> reminders;
  int platformSignOuts = 0;
};

// Plays the app around the player: the manager calls back into this object for tables, screens,
// services and session. Launch replaces the player but keeps tables, preferences and fakes, so
// table values set before it still hold after it, and a test can launch several times.
class PlayerTest : public EngineFixture, public PlayerApp {
 protected:
  PlayerTest();
  ~PlayerTest() override;

  /// Closes the game, if it runs, and starts it at that time with that stored record.
  void Launch(std::string_view record = "{}", DateTime time = At("2026-03-02T09:00:00"));
  /// What the boot screen does with a login reply.
  void SignIn(std::string_view record);
  // Refers into the current player, so a reference taken from it must not be kept across Launch.
  PlayerDataSafe& record() { return player->playerData; }
  GameCharacter& hero(Hero id) { return *heroes.FindCharacterById(ToInt(id)); }

  // Tests set the table values that they rely on, so that balancing the game does not break them.
  void SetWaves(int stage, int waves);
  void SetMissionGoals(int goal, int badges);
  /// Replaces the start challenge's table; each line is "id,goal,condition,badges,gems".
  void SetChallenge(std::string_view lines);

  GameCharacterManager& characterManager() override { return heroes; }
  GameStageManager& stageManager() override { return stages; }
  LobbyTables& lobbyTables() override { return tables; }
  // Null stands for a game with no screen, which the rules have to cope with.
  PlayerScreens* playerScreens() override { return hasScreens ? &screens : nullptr; }
  bool IsInitDone() const override { return true; }
  void LogEvent(const std::string& name) override { events.push_back(name); }
  Services& services() override { return services_; }
  GameServerClient* serverClient() override { return &server; }
  SessionPtr serverSession() override { return session; }
  // A session lasts one hour of the phone's clock from SignIn, so a test that runs frames or moves
  // the clock past that is logged out.
  bool IsClientLoggedIn() const override { return session && !session->IsExpired(phone.UtcNow()); }
  void SignOut() override { session = nullptr; }

  GameCharacterManager heroes;
  GameEnemyManager enemies;
  GameStageManager stages;
  LobbyTables tables;
  FakeScreens screens;
  bool hasScreens = true;
  FakeServer server;
  FakePhone phone;
  SessionPtr session;
  std::vector<std::string> events;
  Handle<PlayerDataManager> player;

 private:
  void CreatePlayer();

  Services services_;
};

}  // namespace tb
