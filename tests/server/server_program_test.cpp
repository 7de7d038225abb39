// The real tollbastion-server, as a process on the loopback interface.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/files.hpp"
#include "server/protocol.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb::server {
namespace {

using Json = nlohmann::json;

const std::string kKey = "the-key";

// Owns one child process. The constructor returns once the child has printed its first line or has
// closed its output, so a non-empty address means that the server is ready to be called.
class ServerProcess {
 public:
  explicit ServerProcess(std::string store, const std::string& key = kKey) {
    std::string program = FolderBesideProgram("bin") + "/tollbastion-server";
    std::string storeOption = "--store=" + store;
    // Port 0 lets the system pick a free port, so the real address has to be read from the
    // greeting.
    std::string portOption = "--port=0";
    std::string keyVariable = "TOLLBASTION_SERVER_KEY=" + key;
    char* arguments[] = {program.data(), storeOption.data(), portOption.data(), nullptr};
    // The child gets this one variable and inherits nothing from the environment of the test.
    char* environment[] = {keyVariable.data(), nullptr};

    int output[2];
    EXPECT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, environment), 0) << program;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end. Otherwise a child that exits without a greeting
    // would never cause an end of file, and the read below would block forever.
    close(output[1]);

    std::string greeting;
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';) greeting += c;
    close(output[0]);
    // Keeps what follows the last space. With no space, rfind gives npos, and npos + 1 wraps to 0,
    // so an empty greeting gives an empty address.
    address = greeting.substr(greeting.rfind(' ') + 1);
  }

  ~ServerProcess() { End(SIGKILL); }

  /// Gives the wait status. Signal 0 only waits.
  int End(int signal) {
    int status = -1;
    // Clearing the id first makes a second End, such as the one in the destructor, do nothing and
    // return -1, so a process already waited for is not signalled again.
    if (const pid_t pid = std::exchange(pid_, 0); pid > 0) {
      kill(pid, signal);
      waitpid(pid, &status, 0);
    }
    return status;
  }

  /// Empty when the server did not start.
  std::string address;

 private:
  pid_t pid_ = 0;
};

/// A player who has signed in and logged in.
class Player {
 public:
  Player(const std::string& address, int number)
      : client_(address), deviceId_("the-device-of-player-" + std::to_string(number)) {
    client_.set_tcp_nodelay(true);
    // The token is still empty during this first request. If the server can't be reached, the
    // missing token is null, and turning it into a string throws.
    token_ = Post("/authenticate", {{"kind", "device"}, {"secret", deviceId_}, {"create", true}})["token"];
    const Json login = Post("/rpc/login", {{"deviceId", deviceId_}, {"version", "100000"}});
    // A new player has no "playerData", so the default "{}" leads to 0 saves.
    savesFound = Json::parse(login.value("playerData", "{}")).value("saves", 0);
  }

  // False stands for a refusal and for a lost connection alike, which is what ends the saving
  // loops after a kill.
  bool Save(int saves) {
    const Json record{{"saves", saves}, {"ballast", std::string(20'000, 'x')}};
    return Post("/rpc/save2", {{"Value", record.dump()}, {"deviceId", deviceId_}})["status"] == "success";
  }

  int savesFound = 0;

 private:
  // A failed request or an empty body becomes an empty object, so callers see a missing field
  // instead of a parse error.
  Json Post(const char* path, const Json& body) {
    const auto reply =
        client_.Post(path, {{kKeyHeader, kKey}, {kSessionHeader, token_}}, body.dump(), "application/json");
    return reply && !reply->body.empty() ? Json::parse(reply->body) : Json::object();
  }

  httplib::Client client_;
  std::string deviceId_;
  std::string token_;
};

class ServerProgramTest : public testing::Test {
 protected:
  // Writing to a connection whose server was killed can raise SIGPIPE, which would end the whole
  // test program by default.
  ServerProgramTest() { signal(SIGPIPE, SIG_IGN); }

  TempFolder folder;
};

TEST_F(ServerProgramTest, EveryConfirmedSaveSurvivesAKill) {
  constexpr int kPlayers = 4;
  constexpr int kKills = 3;
  constexpr int kSavesBeforeKill = 25;
  // Saves that the server has answered, by player. Each thread changes only its own entry, so no
  // lock is needed. With 7 confirmed, a thread sends 8; if the kill comes before the answer, the
  // store may hold 7 or 8.
  std::array<int, kPlayers> confirmed{};

  for (int kills = 0;; ++kills) {
    ServerProcess server(folder / "store");
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i) {
      const int found = players.emplace_back(server.address, i).savesFound;
      // The save that the kill cut short may have been committed too.
      EXPECT_TRUE(found == confirmed[i] || found == confirmed[i] + 1) << found << " after " << confirmed[i];
      confirmed[i] = found;
    }
    // Three kills need four starts: the last round only checks what the third kill left behind.
    if (kills == kKills) break;

    std::atomic<int> saves = 0;
    std::vector<std::thread> savers;
    for (int i = 0; i < kPlayers; ++i) {
      savers.emplace_back([&, i] {
        while (players[i].Save(confirmed[i] + 1)) {
          ++confirmed[i];
          // Exactly one thread sees the counter reach 25, so End is called once and from one
          // thread. The other threads stop when their next save fails.
          if (++saves == kSavesBeforeKill) server.End(SIGKILL);
        }
      });
    }
    for (std::thread& saver : savers) saver.join();
    // Answers already on their way may still be counted after the 25th, so the total can be
    // higher. A lower one means that the savers stopped for another reason than the kill.
    ASSERT_GE(saves, kSavesBeforeKill);
  }
}

TEST_F(ServerProgramTest, RefusesAWrongKeyAndAnOversizedBodyThenStopsInOrder) {
  ServerProcess server(folder / "store");
  httplib::Client client(server.address);
  const auto statusOf = [&](const std::string& key, std::size_t bytes) {
    const auto reply =
        client.Post("/authenticate", {{kKeyHeader, key}}, std::string(bytes, ' '), "application/json");
    // No reply gives 0, so a dropped connection can't pass for a refusal.
    return static_cast<StatusCode>(reply ? reply->status : 0);
  };
  EXPECT_EQ(statusOf("another-key", 1), StatusCode::WrongKey);
  EXPECT_EQ(statusOf(kKey, kMaxBodyBytes + 1), StatusCode::TooLarge);
  EXPECT_TRUE(Player(server.address, 0).Save(1));
  // A wait status of 0 means a normal exit with code 0; death by the signal would give another
  // value.
  EXPECT_EQ(server.End(SIGTERM), 0);
}

TEST_F(ServerProgramTest, DoesNotStartWithoutAKeyOrOnAFileThatIsNoStore) {
  folder.Write("letter", "Dear player, this is no database, and it is long enough to show it.");
  const std::optional<std::string> letter = ReadFile(folder / "letter");
  for (const auto& [store, key] : {std::pair<std::string, std::string>{"store", ""}, {"letter", kKey}}) {
    ServerProcess server(folder / store, key);
    // Has to stop the test here: had the server started, the End(0) below would send no signal and
    // wait without end.
    ASSERT_EQ(server.address, "");
    EXPECT_EQ(WEXITSTATUS(server.End(0)), EXIT_FAILURE);
  }
  EXPECT_EQ(ReadFile(folder / "letter"), letter);
}

}  // namespace
}  // namespace tb::server
