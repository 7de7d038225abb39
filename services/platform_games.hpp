// The platform's games account, with which a player keeps their progress across devices.
#pragma once

#include <string>
#include <vector>

#include "services/completion.hpp"

namespace tb {

/// What the game asks of the account. The defaults are what signing in and linking need.
struct PlatformGamesConfig {
  std::vector<std::string> scopes{"profile"};
  bool requestIdToken = true;
  bool requestServerAuthCode = true;
  bool forceRefresh = false;
  bool debugLog = false;
};

class PlatformGames {
 public:
  virtual ~PlatformGames() = default;

  virtual ServiceResult<Done> Activate(const PlatformGamesConfig& config) = 0;
  /// Signs the local player in; an error is a refusal.
  virtual void Authenticate(Completion<Done> done) = 0;
  /// For the game server. Empty unless the player is signed in. Never logged.
  virtual std::string IdToken() const = 0;
  /// For the backend. Empty unless the player is signed in. Never logged.
  virtual std::string ServerAuthCode() const = 0;
  virtual void SignOut() = 0;
};

}  // namespace tb
