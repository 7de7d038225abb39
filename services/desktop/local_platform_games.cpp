#include "services/desktop/local_platform_games.hpp"

#include <stdexcept>

#include "engine/engine.hpp"
#include "services/desktop/secret_file.hpp"

namespace tb {

ServiceResult<Done> LocalPlatformGames::Activate(const PlatformGamesConfig& config) {
  config_ = config;
  return Done{};
}

void LocalPlatformGames::Authenticate(Completion<Done> done) {
  // SignIn runs right here, while the capture is made; only the answer waits for the engine.
  Engine::Current().Post([done, result = SignIn()] { done(result); });
}

ServiceResult<Done> LocalPlatformGames::SignIn() {
  try {
    secret_ = SecretFileLoad(secretFile_);
    return Done{};
  } catch (const std::runtime_error& failure) {
    return ServiceError{failure.what()};
  }
}

}  // namespace tb
