// What the save and the request for the time have in common: the call, its reply, and the way out of a
// failure.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "services/game_server_client.hpp"

namespace tb {

class PlayerApp;

inline constexpr std::string_view kStatusDeviceIdNotSame = "deviceIdNotSame";

/// Calls the game server with that session, or the backend. With no session it fails, a frame later.
void ServerCall(PlayerApp& app, SessionPtr session, std::string name, const nlohmann::ordered_json& payload,
                Completion<std::string> done);

/// A reply's members. Throws `std::exception` unless the text is a JSON object.
nlohmann::json ReplyRead(const std::string& text);
/// A text or a number as text; empty when it is missing or null. Throws for any other type.
std::string ReplyText(const nlohmann::json& reply, const char* key);
/// Whether a reply's status is a plain refusal.
bool StatusIsFailure(std::string_view status);

/// What the player is told of a backend's error.
std::string BackendErrorText(const std::string& error);
/// Shows the dialog whose only button runs `confirm`, in front of whatever covers the screen. `isFinal`: the
/// server takes nothing more from this device until it signs in again, so only that button leads on.
void FailureShow(PlayerApp& app, std::string_view titleKey, const std::string& message,
                 std::function<void()> confirm, bool isFinal = false);
/// Back to the boot screen, which then waits for a tap before it signs in again.
void FailureGoToLoading();

}  // namespace tb
