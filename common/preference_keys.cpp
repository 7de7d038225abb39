/*
 * Reads and writes the sign-in choice and compares the language index, going to the current
 * engine's preferences at each call, so no copy kept here can go stale.
 */
#include "common/preference_keys.hpp"

#include "engine/assets/preferences.hpp"
#include "engine/engine.hpp"

namespace tb {

std::string LoginPlatformGet() {
  return Engine::Current().preferences().GetString(kPrefLoginPlatform, kLoginGuest);
}

void LoginPlatformSet(std::string_view platform) {
  Engine::Current().preferences().SetString(kPrefLoginPlatform, platform);
}

bool PlayerIsGuest() { return LoginPlatformGet() == kLoginGuest; }

bool IsKoreanChosen() {
  constexpr int kKorean = 3;
  return Engine::Current().preferences().GetInt(kPrefLanguage) == kKorean;
}

}  // namespace tb
