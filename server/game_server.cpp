/*
 * Answers each request under one lock: the server key and the size are checked, then the path
 * picks sign-in, linking or a named procedure, and the last two also need a session. A step that
 * declines throws a Refusal, which Handle turns into a status and a message. A client
 * authenticates for a token, then calls login, which makes its device the owner that save2 and
 * time ask for. The private methods run with mutex_ already held and must not lock it again.
 */
#include "server/game_server.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/secrets.hpp"

namespace tb::server {
namespace {

using Json = nlohmann::json;

/// Anything shorter could be guessed.
constexpr std::size_t kMinSecretLength = 16;

// Carries the status to answer with. Handle has to catch it ahead of std::exception, from which it
// derives, or each refusal would be reported as a Failure.
class Refusal : public std::runtime_error {
 public:
  Refusal(StatusCode status, const std::string& message) : std::runtime_error(message), status(status) {}
  StatusCode status;
};

// Replaces invalid UTF-8, because an error message may contain it and a throw from inside Handle's
// catch blocks would escape.
std::string Text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string StatusReply(std::string_view word) { return Text({{"status", word}}); }

Settings Checked(Settings settings) {
  if (settings.key.empty()) throw std::runtime_error("the server needs a key");
  return settings;
}

}  // namespace

/// A request's JSON object. Asking it for a member that is missing or of the wrong form refuses the request.
class GameServer::Body {
 public:
  // With exceptions turned off, broken JSON gives a discarded value. That is no object either, so
  // both cases meet the same refusal.
  explicit Body(std::string_view text) : json_(Json::parse(text, nullptr, false)) {
    if (!json_.is_object()) throw Refusal(StatusCode::Malformed, "A JSON object is expected.");
  }

  // The reference points into this body and is valid only as long as the body is.
  const std::string& String(const char* name) const {
    const auto member = json_.find(name);
    if (member == json_.end() || !member->is_string()) Refuse(name);
    return member->get_ref<const std::string&>();
  }

  const std::string& Secret(const char* name) const {
    const std::string& secret = String(name);
    if (secret.size() < kMinSecretLength) Refuse(name);
    return secret;
  }

  // The whole text has to be the number: "12" passes, while "12a", "+12", an empty text and a
  // value beyond 64 bits are refused.
  std::int64_t Decimal(const char* name) const {
    const std::string& text = String(name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) Refuse(name);
    return number;
  }

  // Only the JSON value true counts. A missing member, the text "true" or the number 1 gives false
  // and is not refused.
  bool IsTrue(const char* name) const {
    const auto member = json_.find(name);
    return member != json_.end() && *member == true;
  }

  [[noreturn]] static void Refuse(const std::string& name) {
    throw Refusal(StatusCode::Malformed, "\"" + name + "\" is missing or of the wrong form.");
  }

 private:
  Json json_;
};

std::int64_t SystemTime() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// settings_ is declared before store_ and so is built first: a missing key throws before the store
// file is opened or created.
GameServer::GameServer(const std::filesystem::path& storeFile, Settings settings, Clock clock)
    : settings_(Checked(std::move(settings))), clock_(std::move(clock)), store_(storeFile) {}

Response GameServer::Handle(const Request& request) {
  const std::lock_guard lock(mutex_);
  try {
    return {StatusCode::Ok, Route(request)};
  } catch (const Refusal& refusal) {
    return {refusal.status, Text({{"message", refusal.what()}})};
  } catch (const std::exception& failure) {
    return {StatusCode::Failure, Text({{"message", failure.what()}})};
  }
}

std::string GameServer::Route(const Request& request) {
  if (!SecretsMatch(request.key, settings_.key))
    throw Refusal(StatusCode::WrongKey, "The server key is wrong.");
  if (request.body.size() > kMaxBodyBytes) throw Refusal(StatusCode::TooLarge, "The request is too large.");

  const std::string_view path = request.path;
  // Both sets of paths lead to the same handlers. They differ in their paths and in the text Link
  // gives for a conflict.
  for (const Api& api : {kGameServerApi, kBackendApi}) {
    if (path == api.authenticate) return Authenticate(Body(request.body));
    if (path != api.link && !path.starts_with(api.call)) continue;
    // The session is looked up before the body is parsed, so a request with an expired session and
    // broken JSON is told about the session.
    const Account account = SessionAccount(request);
    const Body body(request.body);
    // What follows the prefix `api.call` is the name of the procedure.
    return path == api.link ? Link(api, account, body) : Call(path.substr(api.call.size()), account, body);
  }
  throw Refusal(StatusCode::NotFound, "There is no such path.");
}

Account GameServer::SessionAccount(const Request& request) {
  const auto account = store_.SessionFind(request.session, clock_());
  if (!account) throw Refusal(StatusCode::NoSession, "The session is unknown or has expired.");
  return *account;
}

std::string GameServer::Authenticate(const Body& body) {
  const Identity identity{body.String("kind"), body.Secret("secret")};
  if (identity.kind != kDeviceIdentity && identity.kind != kGoogleIdentity &&
      identity.kind != kAppleIdentity) {
    Body::Refuse("kind");
  }
  auto account = store_.AccountFind(identity);
  // An unknown identity gets an account only if the request asks for it with "create"; otherwise
  // the answer is NotFound and nothing is stored.
  if (!account && !body.IsTrue("create")) throw Refusal(StatusCode::NotFound, "There is no such account.");
  if (!account) account = store_.AccountCreate(identity);

  const std::int64_t now = clock_();
  // The clock counts milliseconds and sessionLife seconds: two hours add 7,200,000 to `now`, while
  // the reply's expiresIn says 7200.
  const std::int64_t expires = now + std::chrono::milliseconds(settings_.sessionLife).count();
  return Text({{"token", store_.SessionCreate(*account, now, expires)},
               {"expiresIn", settings_.sessionLife.count()},
               {"userId", account->id},
               {"userName", account->name}});
}

std::string GameServer::Link(const Api& api, const Account& account, const Body& body) {
  const Identity identity{kGoogleIdentity, body.Secret("secret")};
  const auto holder = store_.AccountFind(identity);
  // An identity that another account holds is not moved. Linking one that this account already has
  // changes nothing and succeeds.
  if (holder && holder->id != account.id) throw Refusal(StatusCode::Conflict, std::string(api.alreadyLinked));
  if (!holder) store_.IdentityAdd(account, identity);
  return StatusReply("success");
}

std::string GameServer::Call(std::string_view procedure, const Account& account, const Body& body) {
  if (procedure == "login") return Login(account, body);
  if (procedure == "save2") return Save(account, body);
  if (procedure == "time") return Time(account, body);
  throw Refusal(StatusCode::NotFound, "There is no such procedure.");
}

// Both deviceId and version are read before the store is touched, so a malformed login leaves the
// owner as it was. The reply has no playerData when the game is outdated or the account has no
// record yet.
std::string GameServer::Login(const Account& account, const Body& body) {
  const std::string& deviceId = body.Secret("deviceId");
  const bool outdated = IsOutdated(body);
  Json reply{{"updateNeeded", outdated}, {"obrin", IsTester(account)}, {"utcTime", clock_()}};
  // A game that may not play does not take the record away from one that may.
  if (!outdated) {
    store_.OwnerSet(account, deviceId);
    if (const auto record = store_.RecordGet(account.name)) reply["playerData"] = *record;
  }
  return Text(reply);
}

std::string GameServer::Save(const Account& account, const Body& body) {
  const std::string& record = body.String("Value");
  // The record is JSON text inside a JSON string. It is parsed only to see that it is an object;
  // what gets stored is the text as it was sent.
  if (!Json::parse(record, nullptr, false).is_object()) Body::Refuse("Value");
  if (!store_.IsOwner(account, body.Secret("deviceId"))) return StatusReply("deviceIdNotSame");
  store_.RecordPut(account.name, record);
  return StatusReply("success");
}

std::string GameServer::Time(const Account& account, const Body& body) {
  // The version is read first, so a malformed one is refused whichever device asks. The owner is
  // still judged first: an outdated game on another device hears deviceIdNotSame, not
  // updateNeeded.
  const bool outdated = IsOutdated(body);
  if (!store_.IsOwner(account, body.Secret("deviceId"))) return StatusReply("deviceIdNotSame");
  if (outdated) return StatusReply("updateNeeded");
  return Text({{"status", "success"}, {"utcTime", clock_()}});
}

bool GameServer::IsOutdated(const Body& body) const {
  // The lowest version itself still plays: with 10 as the lowest, "9" is outdated and "10" is not.
  return body.Decimal("version") < settings_.lowestVersion;
}

bool GameServer::IsTester(const Account& account) const {
  return settings_.everyoneIsTester || std::ranges::count(settings_.testers, account.name) > 0;
}

// Looking up and creating happen under one lock, so two calls at once for the same identity cannot
// both find it missing.
std::string GameServer::AccountEnsure(Identity identity) {
  const std::lock_guard lock(mutex_);
  const auto account = store_.AccountFind(identity);
  return account ? account->name : store_.AccountCreate(identity).name;
}

std::optional<std::string> GameServer::RecordGet(std::string_view accountName) {
  const std::lock_guard lock(mutex_);
  return store_.RecordGet(accountName);
}

// Passes the text on without the checks that Save makes for a JSON object and for the owning
// device, so the caller must supply a record that the game can read.
void GameServer::RecordPut(std::string_view accountName, std::string_view record) {
  const std::lock_guard lock(mutex_);
  store_.RecordPut(accountName, record);
}

void GameServer::SessionsEnd() {
  const std::lock_guard lock(mutex_);
  store_.SessionsEnd();
}

}  // namespace tb::server
