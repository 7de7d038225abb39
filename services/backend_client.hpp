// The game backend: the second way to the player's record, used when the game-server switch is off.
#pragma once

#include <string>
#include <string_view>

#include "services/completion.hpp"
#include "services/device.hpp"

namespace tb {

inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";
inline constexpr std::string_view kCannotResolve = "Cannot resolve destination host";
/// The error of a link to a platform games account that belongs to another player.
inline constexpr std::string_view kBackendAlreadyLinked =
    "That account is already linked to a different user";

/// Whether an error's text means that the network is down, which the player is told in their own language.
constexpr bool IsHostUnreachable(std::string_view error) {
  return error == kCannotConnect || error == kCannotResolve;
}

/// Keeps its own session and renews it when needed. Every call completes, at the latest with a time-out.
class BackendClient {
 public:
  virtual ~BackendClient() = default;

  /// Chooses the title that logins go to.
  virtual void TitleSet(std::string title) = 0;
  virtual bool IsClientLoggedIn() const = 0;

  /// Both logins create the account on first use and answer with the player's identifier.
  virtual void LoginWithDevice(const DeviceFacts& device, Completion<std::string> done) = 0;
  virtual void LoginWithGoogle(std::string serverAuthCode, Completion<std::string> done) = 0;

  /// Calls a cloud function by name; its parameter object and its result are JSON texts.
  virtual void CloudFunctionCall(std::string name, std::string parameter, Completion<std::string> done) = 0;
  virtual void LinkGoogle(std::string serverAuthCode, Completion<Done> done) = 0;
};

}  // namespace tb
