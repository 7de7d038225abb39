// The desktop's platform games account: an identity in the user folder, with a secret apart from the
// device's.
#pragma once

#include "services/platform_games.hpp"

namespace tb {

class LocalPlatformGames final : public PlatformGames {
 public:
  explicit LocalPlatformGames(std::string secretFile) : secretFile_(std::move(secretFile)) {}

  ServiceResult<Done> Activate(const PlatformGamesConfig& config) override;
  void Authenticate(Completion<Done> done) override;
  std::string IdToken() const override { return config_.requestIdToken ? secret_ : ""; }
  std::string ServerAuthCode() const override { return config_.requestServerAuthCode ? secret_ : ""; }
  void SignOut() override { secret_.clear(); }

  bool isSignedIn() const { return !secret_.empty(); }

 private:
  ServiceResult<Done> SignIn();

  std::string secretFile_;
  PlatformGamesConfig config_{.requestIdToken = false, .requestServerAuthCode = false};
  std::string secret_;
};

}  // namespace tb
