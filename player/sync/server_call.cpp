/*
 * Sends a named call with its JSON payload to the game server or the backend, and holds the steps
 * with which a caller reads the reply or leads the player out of a failure. A reply goes through
 * ReplyRead first and then through ReplyText for each member. Both throw on a malformed reply, so
 * the caller has to catch around them.
 */
#include "player/sync/server_call.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "player/player_app.hpp"
#include "services/services.hpp"

namespace tb {

void ServerCall(PlayerApp& app, SessionPtr session, std::string name, const nlohmann::ordered_json& payload,
                Completion<std::string> done) {
  // Invalid UTF-8 is replaced here; the default handler of dump would throw.
  std::string text = payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!GameCommon::IS_GAME_SERVER) {
    app.services().backend->CloudFunctionCall(std::move(name), std::move(text), std::move(done));
  } else if (session && app.serverClient()) {
    app.serverClient()->Rpc(std::move(session), std::move(name), std::move(text), std::move(done));
  } else {
    // Posted instead of called, so that `done` does not run while the caller is still inside
    // ServerCall.
    Engine::Current().Post([done] { done(ServiceError{"Nobody is signed in"}); });
  }
}

nlohmann::json ReplyRead(const std::string& text) {
  nlohmann::json reply = nlohmann::json::parse(text);
  if (!reply.is_object()) throw std::runtime_error("The reply is no JSON object");
  return reply;
}

std::string ReplyText(const nlohmann::json& reply, const char* key) {
  const auto member = reply.find(key);
  if (member == reply.end() || member->is_null()) return {};
  if (member->is_string()) return member->get<std::string>();
  // The number 25 comes back as "25", so callers parse one form whichever the server sent.
  if (member->is_number()) return member->dump();
  throw std::runtime_error(std::string("The reply's ") + key + " is neither a text nor a number");
}

// A missing or null status reads as empty in ReplyText, and so counts as a refusal too.
bool StatusIsFailure(std::string_view status) { return status.empty() || status == "fail"; }

std::string BackendErrorText(const std::string& error) {
  return IsHostUnreachable(error) ? GameCommon::GetString("error.internet") : error;
}

void FailureShow(PlayerApp& app, std::string_view titleKey, const std::string& message,
                 std::function<void()> confirm, bool isFinal) {
  app.screensOrNone().FailureShow(GameCommon::GetString(titleKey), message, std::move(confirm), isFinal);
}

void FailureGoToLoading() {
  Engine::Current().preferences().SetString(kPrefServerSaveFail, "fail");
  Engine::Current().scenes().Load(kLoadingScene);
}

}  // namespace tb
