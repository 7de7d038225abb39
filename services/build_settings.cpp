/*
 * Lays environment variables over the default settings and builds the web and store addresses from
 * the result. The address of the game server is not read here, so it stays empty, which stands for
 * the embedded server, until a caller sets it.
 */
#include "services/build_settings.hpp"

#include <cstdlib>

namespace tb {
namespace {

void ReadVariable(const char* name, std::string& setting) {
  // An empty variable is treated like an unset one, so it cannot blank out a default.
  if (const char* value = std::getenv(name); value && *value) setting = value;
}

const char* LanguageQuery(bool korean) { return korean ? "?lang=ko" : ""; }

}  // namespace

BuildSettings BuildSettings::FromEnvironment() {
  BuildSettings settings;
  ReadVariable("TOLLBASTION_SERVER_KEY", settings.gameServer.key);
  ReadVariable("TOLLBASTION_BACKEND_TITLE_TEST", settings.backendTitleTest);
  ReadVariable("TOLLBASTION_BACKEND_TITLE_PERSONAL", settings.backendTitlePersonal);
  ReadVariable("TOLLBASTION_BACKEND_TITLE_LIVE", settings.backendTitleLive);
  ReadVariable("TOLLBASTION_ATTRIBUTION_KEY", settings.attributionKey);
  ReadVariable("TOLLBASTION_WEB_HOST", settings.webHost);
  ReadVariable("TOLLBASTION_PACKAGE_ID", settings.packageId);
  ReadVariable("TOLLBASTION_SAVES_KEY", settings.savesKey);
  ReadVariable("TOLLBASTION_TIME_SERVERS", settings.timeServers);
  ReadVariable("TOLLBASTION_TIME_SERVER_PORT", settings.timeServerPort);
  return settings;
}

// The path brings its own slash, so webHost must not end in one. For Korean the address ends in
// "terms_of_service.php?lang=ko", otherwise in "terms_of_service.php".
std::string BuildSettings::TermsAddress(bool korean) const {
  return webHost + "/my/terms_of_service.php" + LanguageQuery(korean);
}

std::string BuildSettings::PrivacyAddress(bool korean) const {
  return webHost + "/my/market_privacy.php" + LanguageQuery(korean);
}

// The market scheme is handled by the store app on Android, not by a web page.
std::string BuildSettings::StoreAddress() const { return "market://details?id=" + packageId; }

}  // namespace tb
