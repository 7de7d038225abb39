/*
 * Runs a bundle job in two requests: first the published hash, then, if needed, the archive
 * itself. OnStart asks for the hash and HashArrived compares it with the cached one, unpacking
 * either the cached file or a fresh download. Both ways go through Unpack, which files the bundle
 * in web_data and shares it with the result that Report hands to the callback. Texts reach the
 * string tables only when the receiver calls InjectLocalizationData.
 */
#include "common/utility/zipped_data.hpp"

#include <algorithm>

#include "common/utility/data_utility.hpp"
#include "common/utility/file_utility.hpp"
#include "common/utility/web.hpp"
#include "engine/assets/localization.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

std::string UpperCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  }
  return text;
}

// The position in kCodes is the language number that AddEntry expects.
int LanguageOf(const std::string& code) {
  const auto found = std::ranges::find(Localization::kCodes, code);
  if (found == Localization::kCodes.end()) throw std::runtime_error("The game has no language " + code);
  return static_cast<int>(found - Localization::kCodes.begin());
}

}  // namespace

void WebResourceSet::ForEachFilesWithFilename(const std::function<void(const std::string&)>& action) const {
  for (const auto& entry : dataset) action(entry.first);
}

void ZipLoadedResult::InjectLocalizationData(bool) const {
  if (!Resources) return;
  for (const auto& [name, json] : Resources->dataset) {
    // An archive lists its folders too.
    if (!name.starts_with("Localization") || name.ends_with('/')) continue;
    const std::string table = DataUtility::GetFilenameInZipPath(name, false);
    for (const auto& row :
         nlohmann::json::parse(json).get<std::vector<std::map<std::string, std::string>>>()) {
      const std::string key = DataUtility::TableKey(table, row.at("key"));
      // Apart from "key", each member of a row is a language code with its text, so a row with two
      // codes adds two entries. An unknown code throws, and the entries added before it stay.
      for (const auto& [member, text] : row) {
        if (member != "key") Engine::Current().localization().AddEntry(LanguageOf(member), key, text);
      }
    }
  }
}

std::string ZipLoadedResult::ToString() const {
  const auto word = [](bool flag) { return flag ? "True" : "False"; };
  return fmt::format(
      "alias: {}, url: {}, remote_hash: {}, local_hash: {}, cached_local: {}, downloaded: {}, unzipped: {}",
      alias, url, remote_hash.value_or(""), local_hash, word(local), word(downloaded), word(unzipped));
}

std::shared_ptr<GameCommon::LoadZippedDataExec> GameCommon::LoadZipFromWeb(std::string hashUrl,
                                                                           std::string url,
                                                                           std::string alias) {
  return CallbackImpl<>::Create<LoadZippedDataExec>(std::move(hashUrl), std::move(url), std::move(alias));
}

void GameCommon::LoadZippedDataExec::HandleZipfile(const std::string& alias, std::string_view bytes) {
  // Unzip throws before web_data is touched, so a broken archive leaves an earlier bundle of that
  // alias in place.
  const auto bundle = std::make_shared<const WebResourceSet>(WebResourceSet{Unzip(bytes)});
  web_data[alias] = bundle;
}

void GameCommon::LoadZippedDataExec::OnStart() {
  // Asked for now, so that an alias that is no file name is refused to whoever started the job.
  FileUtility::GetWebDataHash(access_alias);
  // Capturing self keeps the job alive until the answer comes. A failed request ends the job here,
  // while a status other than 200 goes on without a hash and so leads to a download.
  WebGet(hash_url, [this, self = shared_from_this()](const ServiceResult<HttpReply>& reply) {
    if (!reply.ok()) return Error(reply.error());
    HashArrived(IsDownloaded(reply) ? std::optional(UpperCase(reply.value().body)) : std::nullopt);
  });
}

void GameCommon::LoadZippedDataExec::HashArrived(std::optional<std::string> remoteHash) {
  ZipLoadedResult result{access_alias, url, std::move(remoteHash), FileUtility::GetWebDataHash(access_alias)};
  // Without both hashes nothing can be compared, and the bundle counts as changed.
  const bool unchanged = result.remote_hash && !result.local_hash.empty() &&
                         Trim(*result.remote_hash) == Trim(result.local_hash);
  // A cached bundle that has been damaged is fetched again.
  result.local =
      unchanged && Attempt([&] { Unpack(result, FileUtility::LoadWebZippedDataFromFile(access_alias)); });
  if (result.local) return Report(result);

  WebGet(url, [this, self = shared_from_this(), result](const ServiceResult<HttpReply>& reply) mutable {
    result.downloaded = IsDownloaded(reply);
    if (result.downloaded) {
      // A failure in here still reaches the callback, as a result with downloaded true and
      // unzipped false.
      Attempt([&] {
        FileUtility::SaveWebDataToFile(access_alias, reply.value().body);
        Unpack(result, reply.value().body);
      });
    }
    Report(result);
  });
}

// Catches only std::runtime_error and what derives from it; a std::logic_error such as
// std::out_of_range passes through.
bool GameCommon::LoadZippedDataExec::Attempt(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::runtime_error& error) {
    Error(error.what());
    return false;
  }
}

void GameCommon::LoadZippedDataExec::Unpack(ZipLoadedResult& result, std::string_view bytes) {
  HandleZipfile(access_alias, bytes);
  result.Resources = web_data.at(access_alias);
  // Set last, so the flag is true only when Resources is filled.
  result.unzipped = true;
}

void GameCommon::LoadZippedDataExec::Report(const ZipLoadedResult& result) const {
  if (callback) callback(result);
}

}  // namespace tb
