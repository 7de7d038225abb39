/*
 * Reads shipped texts, unpacks downloaded archives into the shared webData, and looks up localised
 * texts. A download passes from the web request through the unzip to a callback with two flags,
 * and the coroutine form is a wait around that same path. Text lookups fall back to a visible
 * "table / key" instead of failing.
 */
#include "common/utility/data_utility.hpp"

#include <curl/curl.h>
#include <fmt/args.h>
#include <fmt/format.h>

#include "common/utility/web.hpp"
#include "engine/assets/files.hpp"
#include "engine/assets/localization.hpp"
#include "engine/core/log.hpp"
#include "engine/core/owned.hpp"
#include "engine/engine.hpp"
#include "services/build_settings.hpp"

namespace tb {
namespace {

constexpr std::string_view kGameTable = "tollbastion";

std::string NoText(std::string_view table, std::string_view key) {
  return fmt::format("{} / {}", table, key);
}

}  // namespace

std::string DataUtility::LoadText(const std::string& name) {
  // The order decides between files of the same name: "a.txt" hides "a.json", and the bare "a"
  // comes last.
  for (const char* ending : {".txt", ".json", ".csv", ""}) {
    if (std::optional<std::string> text = Engine::Current().files().Read(name + ending))
      return std::move(*text);
  }
  throw AssetError(name, 0, "no such text");
}

void DataUtility::HandleZipfile(std::string_view bytes) {
  // Entries gather over several archives; one with a name already present replaces the older text.
  for (auto& [name, text] : Unzip(bytes)) webData[name] = std::move(text);
}

void DataUtility::LoadZippedDataFromWeb(const std::string& url, DownloadCompleted callback) {
  WebGet(url, [callback = std::move(callback)](const ServiceResult<HttpReply>& reply) {
    // The flags tell three outcomes apart: false, false for no download, true, false for an
    // archive that did not unzip, and true, true for success.
    if (!IsDownloaded(reply)) return callback(false, false);
    try {
      HandleZipfile(reply.value().body);
    } catch (const std::runtime_error& error) {
      Log::Warning("{}", error.what());
      return callback(true, false);
    }
    callback(true, true);
  });
}

Task DataUtility::LoadZippedDataFromWeb(std::string url) {
  // Shared with the callback, which can then still set it if this coroutine is gone. Both flags
  // are ignored, so the wait also ends after a failure.
  const auto done = std::make_shared<bool>(false);
  LoadZippedDataFromWeb(url, [done](bool, bool) { *done = true; });
  while (!*done) co_await Wait::NextFrame();
}

std::string DataUtility::GetFilenameInZipPath(std::string_view path, bool withExtension) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so nothing is cut. "a/b.c.txt"
  // gives "b.c.txt", or "b.c" without the extension.
  path.remove_prefix(path.rfind('/') + 1);
  return std::string(withExtension ? path : path.substr(0, path.rfind('.')));
}

bool DataUtility::IsWebURL(const std::string& text) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  // Only parses the text and sends nothing. The flag admits schemes that curl cannot fetch, but a
  // text with no scheme is refused.
  return curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
}

std::string DataUtility::TableKey(std::string_view table, std::string_view key) {
  return table == kGameTable ? std::string(key) : fmt::format("{}/{}", table, key);
}

std::string DataUtility::GetString(std::string_view table, std::string_view key) {
  const std::string* text = Engine::Current().localization().Find(TableKey(table, key));
  return text ? *text : NoText(table, key);
}

std::string DataUtility::GetString(std::string_view table, std::string_view key,
                                   const std::vector<std::string>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  try {
    // A text with more placeholders than arguments throws and ends in the fallback; surplus
    // arguments are ignored.
    return fmt::vformat(GetString(table, key), store);
  } catch (const fmt::format_error&) {
    return NoText(table, key);
  }
}

std::string DataUtility::GetPackageName() { return BuildSettings::FromEnvironment().packageId; }

}  // namespace tb
