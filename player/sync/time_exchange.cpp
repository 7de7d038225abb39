/*
 * Asks the server for the time and brings the answer to one of two ends: the time goes to
 * timeArrived_, or a dialog leads back to the boot screen. Request shows the wait and makes the
 * call, and both the good path and Failed hide that wait again. The checks on a reply all end in
 * Failed, each with its own message.
 */
#include "player/sync/time_exchange.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "player/player_app.hpp"
#include "player/sync/login_request.hpp"
#include "player/sync/server_call.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

/// The numbers that the player can quote from the dialog.
enum class ErrorCode { Refused = 25, OtherDevice = 26, Unreadable = 27, NoTime = 29, CallFailed = 30 };

// The code is put into the translated text as a number: CallFailed fills "error.serverTime" with
// "30".
std::string Message(ErrorCode code) {
  const char* key = code == ErrorCode::OtherDevice ? "popup.deviceIdNotSame.serverTime" : "error.serverTime";
  return GameCommon::GetString(key, {std::to_string(static_cast<int>(code))});
}

// Text that is no integer and a number that gives no valid date end in the same exception, which
// the caller turns into the Unreadable code, 27.
DateTime TimeRead(const std::string& text) {
  const std::optional<std::int64_t> milliseconds = ParseInt64(text);
  const std::optional<DateTime> time = milliseconds ? FromUnixMilliseconds(*milliseconds) : std::nullopt;
  if (!time) throw std::runtime_error("The reply's utcTime is no time");
  return *time;
}

}  // namespace

void TimeExchange::Request() {
  gameManager.screensOrNone().WaitingShow(WaitingFor::Time);
  Log::Info("ServerTimeWait");
  const LoginRequest request(gameManager.services().device->facts());
  const auto answered = [this](const ServiceResult<std::string>& reply) {
    if (reply.ok()) {
      TimeOnCloudSciprtResponse(reply.value());
    } else {
      TimeOnCloudSciprtError(reply.error());
    }
  };
  // The completion is tied to this object because `answered` holds a bare `this`, which must not
  // be used once the object is gone.
  ServerCall(gameManager, gameManager.serverSession(), "time", request.ToJson(), {*this, answered});
}

void TimeExchange::TimeOnCloudSciprtResponse(const std::string& reply) {
  Log::Info("TimeOnCloudSciprtResponse {}", reply);
  DateTime time;
  try {
    const nlohmann::json members = ReplyRead(reply);
    // The status is judged before the time is looked for: a reply that says updateNeeded need not
    // carry utcTime, and would otherwise be reported as NoTime.
    const std::string status = ReplyText(members, "status");
    if (StatusIsFailure(status)) return Failed(Message(ErrorCode::Refused));
    if (status == kStatusDeviceIdNotSame) return Failed(Message(ErrorCode::OtherDevice), true);
    if (status == "updateNeeded") return Failed(GameCommon::GetString("version.updateNeeded.message"));
    const std::string utcTime = ReplyText(members, "utcTime");
    if (utcTime.empty()) return Failed(Message(ErrorCode::NoTime));
    time = TimeRead(utcTime);
  } catch (const std::exception& error) {
    Log::Error("SaveOnCloudSciprtResponse {}", error.what());
    return Failed(Message(ErrorCode::Unreadable));
  }

  // This stays outside the try block, so that an exception thrown by timeArrived_ is not shown to
  // the player as an unreadable reply.
  gameManager.screensOrNone().WaitingHide(WaitingFor::Time);
  timeArrived_(time);
}

void TimeExchange::TimeOnCloudSciprtError(const std::string& error) {
  Log::Error("TimeOnCloudSciprtError {}", error);
  Failed(GameCommon::IS_GAME_SERVER ? Message(ErrorCode::CallFailed) : BackendErrorText(error));
}

void TimeExchange::Failed(const std::string& message, bool isFinal) {
  // Only its own wait goes: the shutter and a save's wait may cover a move that is under way.
  gameManager.screensOrNone().WaitingHide(WaitingFor::Time);
  // The dialog can outlast this object. The handle is then empty and the button does nothing.
  FailureShow(
      gameManager, "error", message,
      [self = Handle<TimeExchange>(this)] {
        if (self) self->ServerTimeFailGoToLoading();
      },
      isFinal);
}

// A guest stays signed in; anyone else is signed out before the boot screen loads.
void TimeExchange::ServerTimeFailGoToLoading() {
  // Unlike after a failed save, the boot screen then asks how to sign in.
  if (!PlayerIsGuest()) gameManager.SignOut();
  FailureGoToLoading();
}

}  // namespace tb
