/*
 * Runs the desktop services on a temporary home folder with a clock that moves only by hand.
 * Answers arrive through completions while frames run, and Await turns such a call into a plain
 * result. Starting again on the same home stands for a restart of the game, which shows what was
 * kept on disk. TransportTest runs its cases twice, against the embedded server and against one
 * reached over HTTP on the loopback interface, and expects the same results from both.
 */
#include "services/desktop/desktop_services.hpp"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "server/http_server.hpp"
#include "services/net/http_transport.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;

// Local time equals UTC here, so no result depends on the time zone of the machine.
struct StillClock : DeviceClock {
  DateTime UtcNow() const override { return now; }
  DateTime LocalNow() const override { return now; }

  DateTime now = *ParseDateTime("2026-03-02T09:00:00");
};

class DesktopServicesTest : public EngineFixture, public Tracked {
 protected:
  DesktopServicesTest() { Start(); }

  // Replaces the services but keeps the home folder. The client came from the old services, so it
  // has to be made anew each time.
  void Start(const DesktopOptions& options = {}) {
    desktop.emplace(home.path(), clock, options);
    client = desktop->services().makeGameServerClient();
  }

  /// Makes a call and runs frames until it has completed.
  template <class T>
  ServiceResult<T> Await(const std::function<void(Completion<T>)>& call) {
    std::optional<ServiceResult<T>> result;
    call({*this, [&](const ServiceResult<T>& answer) { result = answer; }});
    // Callers may rely on a completion never running inside the call that takes it, so each
    // awaited call checks this too.
    EXPECT_FALSE(result) << "the answer came at once";
    // There is no time limit: an answer that never comes hangs the test instead of failing it.
    while (!result) {
      RunFrames(1);
      std::this_thread::yield();
    }
    return *result;
  }

  // An empty secret stands for the identifier of this device.
  ServiceResult<SessionPtr> SignIn(std::string secret = "") {
    if (secret.empty()) secret = deviceId();
    return Await<SessionPtr>([&](auto done) {
      client->Authenticate({CredentialKind::Device, secret}, done);
    });
  }

  ServiceResult<std::string> Login(const SessionPtr& session) {
    return Await<std::string>([&](auto done) { client->Rpc(session, "login", LoginPayload(), done); });
  }

  std::string deviceId() const { return desktop->device.facts().uniqueIdentifier; }
  // Puts the identifier into the JSON without escaping, so it must hold no quote or backslash.
  std::string LoginPayload() const { return R"({"version":"100000","deviceId":")" + deviceId() + "\"}"; }

  // The order matters for destruction: the client goes first, then the services, then the clock
  // and the folder they were given.
  TempFolder home;
  StillClock clock;
  std::optional<DesktopServices> desktop;
  std::unique_ptr<GameServerClient> client;
};

/// The parameter says whether the server is reached over HTTP.
class TransportTest : public DesktopServicesTest, public testing::WithParamInterface<bool> {
 protected:
  // The base constructor has already started the services with default options. For the HTTP case
  // they are started again once the port is known, as port 0 leaves the choice to the system.
  TransportTest() {
    if (!GetParam()) return;
    remote.emplace(home / "remote", server::Settings{.key = "key"}, [this] { return serverNow.load(); });
    http.emplace(*remote, "127.0.0.1", 0);
    Start({.settings = {.gameServer = {"http://127.0.0.1:" + std::to_string(http->port()) + "/", "key"}}});
  }

  // Moves the game's clock and the remote server's together, so that both sides agree on whether a
  // session has expired.
  void Skip(std::chrono::milliseconds span) {
    clock.now += span;
    serverNow += span.count();
  }

  // Makes the server unreachable in either case: the HTTP server is destroyed, while the embedded
  // one is told to act as if it were down.
  void ServerStop() {
    http.reset();
    if (!GetParam()) desktop->embedded()->fault.kind = ServerFault::Kind::Down;
  }

  // Atomic, so that a test can move it while the HTTP server reads it. It is declared before the
  // servers, so it outlives them.
  std::atomic<std::int64_t> serverNow = ToUnixMilliseconds(clock.now);
  std::optional<server::GameServer> remote;
  std::optional<server::HttpServer> http;
};

INSTANTIATE_TEST_SUITE_P(EmbeddedAndHttp, TransportTest, testing::Bool());

TEST_P(TransportTest, AnExpiredSessionIsRenewedOnTheWayUnlessTheServerIsGone) {
  const SessionPtr session = SignIn().value();
  // A copy of the contents, since renewal changes the session behind the shared pointer in place.
  const GameServerSession first = *session;
  Skip(3h);
  EXPECT_TRUE(session->IsExpired(clock.now));

  // The login answer carries the server's time, so finding the new time shows that the call itself
  // got through and not just the renewal.
  EXPECT_THAT(Login(session).value(), HasSubstr(std::to_string(ToUnixMilliseconds(clock.now))));
  EXPECT_FALSE(session->IsExpired(clock.now));
  EXPECT_NE(session->token, first.token);
  EXPECT_EQ(session->userId, first.userId);

  EXPECT_FALSE(Login(nullptr).ok());
  ServerStop();
  EXPECT_EQ(Login(session).error(), kCannotConnect);
}

TEST_P(TransportTest, BothClientsReachTheSameAccountsAndTellOfATakenLink) {
  const std::string gamesAccount = "token-of-the-games-account";
  const auto link = [&](const SessionPtr& session) {
    return Await<Done>([&](auto done) { client->LinkGoogle(session, gamesAccount, done); });
  };
  // The order decides who is refused: the other player links the account first, so the guest finds
  // it taken.
  const SessionPtr other = SignIn("identifier-of-another-device").value();
  const SessionPtr guest = SignIn().value();
  EXPECT_TRUE(link(other).ok());
  EXPECT_EQ(link(guest).error(), kGameServerAlreadyLinked);

  BackendClient& backend = *desktop->services().backend;
  EXPECT_FALSE(backend.IsClientLoggedIn());
  EXPECT_EQ(
      Await<std::string>([&](auto done) { backend.LoginWithDevice(desktop->device.facts(), done); }).value(),
      guest->userName);
  EXPECT_TRUE(backend.IsClientLoggedIn());
  // The backend's session has expired as well, yet the caller must see the refusal of the link and
  // no error about the session.
  Skip(3h);
  EXPECT_EQ(Await<Done>([&](auto done) { backend.LinkGoogle(gamesAccount, done); }).error(),
            kBackendAlreadyLinked);
  EXPECT_EQ(Await<std::string>([&](auto done) { backend.LoginWithGoogle(gamesAccount, done); }).value(),
            other->userName);
}

TEST_F(DesktopServicesTest, ACallOutlivesItsClientButNotItsOwner) {
  const SessionPtr session = SignIn().value();
  desktop->embedded()->server().SessionsEnd();
  {
    // This owner is gone before any frame has run, so its completion must never be called. The
    // frames run by the Await below give a stray answer the chance to show up.
    const Tracked shortLived;
    client->Rpc(session, "login", LoginPayload(), {shortLived, [](const auto&) { ADD_FAILURE(); }});
  }
  const auto reply = Await<std::string>([&](auto done) {
    client->Rpc(session, "login", LoginPayload(), done);
    // The client goes away with the request still under way; the fixture owns the completion, so
    // the answer must still come.
    client.reset();
  });
  EXPECT_TRUE(reply.ok());
}

TEST_F(DesktopServicesTest, AnAnswerThatIsNoSessionIsAnError) {
  // In turn: no body, JSON that is not an object, a token of the wrong type, a token with a line
  // break and a negative life. Sent in a header, the token with the break would add a line "X: y"
  // of its own.
  for (const char* body :
       {"", "[]", R"({"token":7})", R"({"userId":"a","userName":"b","token":"c\r\nX: y","expiresIn":60})",
        R"({"userId":"a","userName":"b","token":"c","expiresIn":-1})"}) {
    desktop->embedded()->fault.intercept = [body](const auto&) { return server::Response{.body = body}; };
    EXPECT_FALSE(SignIn().ok()) << body;
  }
}

TEST_F(DesktopServicesTest, AServerThatNeverAnswersTimesOut) {
  // Nothing ever accepts on this socket. The system still completes the connection from the
  // backlog, so what is missing is the answer and not the connection.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  listen(listener, 1);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

  HttpTransport transport({"http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)), "key"}, 50ms);
  // This transport is not part of the services, so it has to be polled from the frames that Await
  // runs.
  engine().pollServices.Connect(*this, [&] { transport.Poll(); });
  EXPECT_EQ(Await<server::Response>([&](auto done) { transport.Send({.path = "/rpc/time"}, done); }).error(),
            kRequestTimedOut);
  close(listener);
}

TEST_F(DesktopServicesTest, IdentitiesAndRemindersAreKeptAndPrivate) {
  // Signs in to the platform games and gives the token. After SignOut or a restart it has to give
  // the same one again.
  const auto gamesToken = [&] {
    desktop->platformGames.Activate({});
    Await<Done>([&](auto done) { desktop->platformGames.Authenticate(done); });
    return desktop->platformGames.IdToken();
  };
  const std::string identifier = deviceId();
  const std::string token = gamesToken();
  EXPECT_NE(token, identifier);
  desktop->platformGames.SignOut();
  EXPECT_EQ(desktop->platformGames.IdToken(), "");
  desktop->reminders.Schedule({.title = "Lunch", .fireTime = clock.now + 3h});
  // The event and the sign-in below put more files in the home folder for the permission check at
  // the end.
  desktop->analytics.LogEvent("Event");
  SignIn();

  Start();
  EXPECT_EQ(deviceId(), identifier);
  EXPECT_EQ(gamesToken(), token);
  ASSERT_EQ(desktop->reminders.scheduled().size(), 1u);
  EXPECT_EQ(desktop->reminders.scheduled()[0].fireTime, clock.now + 3h);
  for (const auto& file : std::filesystem::recursive_directory_iterator(home.path())) {
    using std::filesystem::perms;
    // Visits folders as well as files; neither group nor others may have any right.
    EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
  }
}

TEST_F(DesktopServicesTest, DamagedFilesAreReportedAndNotOverwritten) {
  // The fixture has already started once, so these replace its files, and the Start below meets
  // the damage.
  home.Write("device-id", "half an identif");
  home.Write("server/store.sqlite", "This is no database, and it is long enough to show it.");
  home.Write("reminders.json", "[{");
  Start();
  // Exactly one problem is expected at the start. The damaged store comes to light later, as the
  // error of the first sign-in.
  EXPECT_THAT(Problems::Take(), testing::ElementsAre(HasSubstr("device-id is damaged")));
  EXPECT_EQ(ReadFile(home / "device-id.damaged"), "half an identif");
  EXPECT_THAT(SignIn().error(), HasSubstr("not a database"));
  EXPECT_THAT(*ReadFile(home / "server/store.sqlite"), HasSubstr("This is no database"));
}

TEST_F(DesktopServicesTest, TheAnalyticsFileStaysBoundedAndKeepsTheNewest) {
  // 600 events of more than 1,000 bytes each exceed 600,000 bytes, so the limit has to stay below
  // that for this test to reach the trimming.
  for (int i = 0; i < 600; ++i) desktop->analytics.LogEvent(std::string(1000, 'x') + std::to_string(i));
  const std::string lines = ReadFile(home / "analytics.log").value();
  EXPECT_LE(lines.size(), FileAnalytics::kMaxBytes);
  // Starting with a whole time stamp shows that old entries are dropped by the line and not cut in
  // the middle.
  EXPECT_THAT(lines, testing::StartsWith("2026-03-02 09:00:00 x"));
  EXPECT_THAT(lines, EndsWith("x599\n"));
}

}  // namespace
}  // namespace tb
