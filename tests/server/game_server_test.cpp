/*
 * Drives a GameServer inside the test process by handing it Request values and reading the status
 * and JSON body it gives back. The fixture keeps a folder, a clock that tests move by hand and the
 * server itself; Start replaces the server while folder and clock stay, so whatever is still known
 * afterwards came from the store. The usual path is SignIn for a session, Call with "login" to
 * make a device the owner of the record, then Save, which is refused when that login is left out.
 */
#include "server/game_server.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/files.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb::server {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;
using testing::Not;

const std::string kKey = "the-key";
const std::string kPhone = "identifier-of-the-phone";
const std::string kTablet = "identifier-of-the-tablet";
const std::string kGamesAccount = "token-of-the-games-account";

class GameServerTest : public testing::Test {
 protected:
  GameServerTest() { Start({}); }

  // Calling this again acts as a restart, because emplace destroys the running server before it
  // builds the next one on the same folder. The clock function reads the member at each call, so a
  // later change of now takes effect at once.
  void Start(Settings settings) {
    settings.key = kKey;
    server.emplace(folder / "store", settings, [this] { return now; });
  }

  // Sends the right key each time; a test that needs a wrong one builds its Request by hand.
  Response Send(std::string_view path, const std::string& session, const Json& body) {
    return server->Handle({std::string(path), kKey, session, body.dump()});
  }

  // With "create" set, an unknown secret makes a new account instead of being refused. The body is
  // parsed whatever the status was.
  Json SignIn(const std::string& secret, std::string_view kind = kDeviceIdentity,
              const Api& api = kGameServerApi) {
    return Json::parse(
        Send(api.authenticate, "", {{"kind", kind}, {"secret", secret}, {"create", true}}).body);
  }

  // The device is always overwritten, while emplace adds the version only if the body has none,
  // which lets a test send an older one.
  Json Call(const Json& session, const std::string& name, const std::string& device,
            Json body = Json::object()) {
    body["deviceId"] = device;
    body.emplace("version", "100000");
    return Json::parse(Send("/rpc/" + name, session["token"], body).body);
  }

  // The record travels as a string inside the JSON body, so the server gets its exact text and not
  // a nested object.
  Json Save(const Json& session, const std::string& device, const std::string& record) {
    return Call(session, "save2", device, {{"Value", record}})["status"];
  }

  // Members are destroyed in reverse order, so the server goes before the folder and the clock it
  // uses.
  TempFolder folder;
  std::int64_t now = 1'772'442'000'000;
  std::optional<GameServer> server;
};

TEST_F(GameServerTest, GivesTheSavedRecordBackAfterARestart) {
  const Json session = SignIn(kPhone);
  // Compares the whole object, so a "playerData" field for a player who has saved nothing would
  // fail here.
  EXPECT_EQ(Call(session, "login", kPhone),
            (Json{{"updateNeeded", false}, {"obrin", false}, {"utcTime", now}}));
  // A quote, SQL text and a letter outside ASCII: the record has to come back unchanged, as data
  // and not as part of a statement.
  const std::string record = R"({"name": "'); DROP TABLE accounts; -- 성"})";
  EXPECT_EQ(Save(session, kPhone, record), "success");

  Start({});
  EXPECT_EQ(Call(SignIn(kPhone), "login", kPhone)["playerData"], record);
  EXPECT_FALSE(Call(SignIn(kTablet), "login", kTablet).contains("playerData"));
}

TEST_F(GameServerTest, TheDeviceOfTheLatestLoginOwnsTheRecord) {
  const Json phone = SignIn(kGamesAccount, kGoogleIdentity);
  // Signing in does not make a device the owner. No login has happened yet, so even the first save
  // is refused.
  EXPECT_EQ(Save(phone, kPhone, "{}"), "deviceIdNotSame");
  Call(phone, "login", kPhone);
  EXPECT_EQ(Call(phone, "time", kPhone), (Json{{"status", "success"}, {"utcTime", now}}));

  const Json tablet = SignIn(kGamesAccount, kGoogleIdentity);
  Call(tablet, "login", kTablet);
  EXPECT_EQ(Save(tablet, kTablet, R"({"by":"tablet"})"), "success");
  // The phone's session belongs to the same player, yet it is refused: the device decides here,
  // not the session.
  EXPECT_EQ(Save(phone, kPhone, R"({"by":"phone"})"), "deviceIdNotSame");
  EXPECT_EQ(Call(phone, "time", kPhone)["status"], "deviceIdNotSame");
  EXPECT_EQ(server->RecordGet(phone["userName"].get<std::string>()), R"({"by":"tablet"})");
}

TEST_F(GameServerTest, SettingsNameTheLowestVersionAndTheTesters) {
  const Json session = SignIn(kPhone);
  // The session made before this restart is used after it, so sessions have to outlive the server
  // object as well.
  Start({.lowestVersion = 100000, .testers = {session["userName"].get<std::string>()}});
  EXPECT_EQ(Call(session, "login", kPhone)["obrin"], true);
  EXPECT_EQ(Call(SignIn(kTablet), "login", kTablet)["obrin"], false);

  // Versions must be compared as numbers: 99999 is below 100000, but as text "99999" would sort
  // after "100000". The version that Call sends by default equals the lowest one and passes.
  const Json old{{"version", "99999"}};
  EXPECT_EQ(Call(session, "time", kPhone, old)["status"], "updateNeeded");
  // The refused login comes from the tablet, so the save by the phone below shows that ownership
  // did not move.
  EXPECT_EQ(Call(session, "login", kTablet, old)["updateNeeded"], true);
  EXPECT_EQ(Save(session, kPhone, "{}"), "success") << "an outdated game took the record over";
}

TEST_F(GameServerTest, AGamesAccountLinksToOnePlayerOnly) {
  const Json guest = SignIn(kPhone);
  const Json link{{"secret", kGamesAccount}};
  EXPECT_EQ(Send(kGameServerApi.link, guest["token"], link).status, StatusCode::Ok);
  // Linking the same account to the same player again succeeds; only another player is refused.
  EXPECT_EQ(Send(kGameServerApi.link, guest["token"], link).status, StatusCode::Ok);

  // Both interfaces share the accounts but word the refusal differently, so each is checked
  // against its own text.
  for (const Api& api : {kGameServerApi, kBackendApi}) {
    const Response refusal = Send(api.link, SignIn(kTablet, kDeviceIdentity, api)["token"], link);
    EXPECT_EQ(Json::parse(refusal.body)["message"], api.alreadyLinked);
    EXPECT_EQ(SignIn(kGamesAccount, kGoogleIdentity, api)["userId"], guest["userId"]);
  }
  // The kind is part of the identity: the same secret sent as a device identity leads to another
  // player.
  EXPECT_NE(SignIn(kGamesAccount, kDeviceIdentity)["userId"], guest["userId"]);
}

TEST_F(GameServerTest, RefusedRequestsChangeNothing) {
  const std::string expired = SignIn(kPhone)["token"];
  now += 1000;
  const Json session = SignIn(kPhone);
  // The first session has now reached its full life (1000 + life - 1000), while the second, begun
  // 1000 ms later, still has 1000 ms left.
  now += std::chrono::milliseconds(Settings{}.sessionLife).count() - 1000;
  Call(session, "login", kPhone);
  Save(session, kPhone, R"({"gold":1})");

  const std::string token = session["token"];
  const auto save = [](const Json& value) { return Json{{"Value", value}, {"deviceId", kPhone}}.dump(); };
  const std::string good = save(R"({"gold":2})");
  // The save cases each spoil one thing in a request that would otherwise replace the record.
  // Trailing spaces keep the JSON valid, so only the size can refuse that body, and the 400,000
  // nested brackets are balanced, so only their depth or type can. The login names the tablet, so
  // it would move ownership if the bad version were noticed too late. The last case leaves out
  // "create", so an unknown secret gives NotFound and no new account.
  const std::pair<Request, StatusCode> cases[] = {
      {{"/rpc/save2", "", token, good}, StatusCode::WrongKey},
      {{"/rpc/save2", "the-kez", token, good}, StatusCode::WrongKey},
      {{"/rpc/save2", kKey, "", good}, StatusCode::NoSession},
      {{"/rpc/save2", kKey, "' OR 1=1 --", good}, StatusCode::NoSession},
      {{"/backend/function/save2", kKey, expired, good}, StatusCode::NoSession},
      {{"/rpc/save2", kKey, token, good + std::string(kMaxBodyBytes, ' ')}, StatusCode::TooLarge},
      {{"/rpc/save2", kKey, token, good.substr(1)}, StatusCode::Malformed},
      {{"/rpc/save2", kKey, token, std::string(400'000, '[') + std::string(400'000, ']')},
       StatusCode::Malformed},
      {{"/rpc/save2", kKey, token, save(7)}, StatusCode::Malformed},
      {{"/rpc/save2", kKey, token, save(R"({"gold":)")}, StatusCode::Malformed},
      {{"/rpc/login", kKey, token, Json{{"deviceId", kTablet}, {"version", "1.0"}}.dump()},
       StatusCode::Malformed},
      {{"/rpc/erase", kKey, token, good}, StatusCode::NotFound},
      {{"/authenticate", kKey, "", R"({"kind":"device","secret":"","create":true})"}, StatusCode::Malformed},
      {{"/authenticate", kKey, "", Json{{"kind", "device"}, {"secret", kTablet}}.dump()},
       StatusCode::NotFound},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_EQ(server->Handle(request).status, status) << request.path << " " << request.body.substr(0, 80);
  }
  EXPECT_EQ(server->RecordGet(session["userName"].get<std::string>()), R"({"gold":1})");
  // Succeeds only if the phone still owns the record after the refused login from the tablet.
  EXPECT_EQ(Save(session, kPhone, "{}"), "success");
}

TEST_F(GameServerTest, KeepsNoSecretAndLetsNobodyElseRead) {
  const Json session = SignIn(kPhone);
  Call(session, "login", kPhone);
  Send(kGameServerApi.link, session["token"], {{"secret", kGamesAccount}});

  std::string everything;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    using std::filesystem::perms;
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
    everything += ReadFile(file.path()).value();
  }
  // Shows that the search can find stored text at all; without this, the absence of the secrets
  // below would prove little.
  EXPECT_THAT(everything, HasSubstr(session["userName"].get<std::string>()));
  for (const std::string& secret : {kKey, kPhone, kGamesAccount, session["token"].get<std::string>()}) {
    EXPECT_THAT(everything, Not(HasSubstr(secret)));
  }
}

}  // namespace
}  // namespace tb::server
