// The game's line to the game server, which keeps the player's record.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"
#include "services/completion.hpp"

namespace tb {

/// The error of a link to a platform games account that belongs to another player.
inline constexpr std::string_view kGameServerAlreadyLinked = "Google ID is already in use.";

enum class CredentialKind { Device, Google, Apple };

/// What a player signs in with: the device's identifier or an identity token. Never logged.
struct Credential {
  CredentialKind kind = CredentialKind::Device;
  std::string secret;
};

/// A signed-in player. The client renews a session in place, so everyone who shares it sees the renewal.
struct GameServerSession {
  std::string userId;
  std::string userName;
  std::string token;
  /// On the device's UTC clock, which need not agree with the server's.
  DateTime expireTime;
  Credential credential;

  bool IsExpired(DateTime deviceUtcNow) const { return deviceUtcNow >= expireTime; }
};

using SessionPtr = std::shared_ptr<GameServerSession>;

/// Every call completes, at the latest with a time-out, and also when the client has been replaced meanwhile.
class GameServerClient {
 public:
  virtual ~GameServerClient() = default;

  /// Signs in, creating the account on first use.
  virtual void Authenticate(Credential credential, Completion<SessionPtr> done) = 0;
  /// Gives the session a new token and a new expiry.
  virtual void SessionRenew(SessionPtr session, Completion<Done> done) = 0;
  /// Calls a procedure by name; payload and reply are JSON texts. A session that has expired, or that the
  /// server has ended, is renewed on the way, and the call fails if it cannot be.
  virtual void Rpc(SessionPtr session, std::string name, std::string payload,
                   Completion<std::string> done) = 0;
  /// Adds the platform games account to the session's account.
  virtual void LinkGoogle(SessionPtr session, std::string identityToken, Completion<Done> done) = 0;
};

}  // namespace tb
