// A bundle of data files on a web server, downloaded again only when its published hash has changed:
//
//   GameCommon::LoadZipFromWeb(hashUrl, url, "texts")->Then([](const ZipLoadedResult& result) { ... }).Run();
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/game_common.hpp"
#include "common/utility/callback_impl.hpp"
#include "common/utility/zip_archive.hpp"

namespace tb {

struct WebResourceSet {
  /// Both throw std::out_of_range for a name that the bundle lacks.
  const std::string& GetData(const std::string& name) const { return dataset.at(name); }
  const std::string& GetDataAsString(const std::string& name) const { return GetData(name); }
  void ForEachFilesWithFilename(const std::function<void(const std::string&)>& action) const;

  ZipEntries dataset;
};

struct ZipLoadedResult {
  /// Adds the texts of every entry under "Localization" to the string table that its file is named after.
  /// Throws for an entry that is no list of texts by language.
  void InjectLocalizationData(bool saveDataWithAsset = false) const;
  std::string ToString() const;

  std::string alias, url;
  /// None when the server gave no hash.
  std::optional<std::string> remote_hash;
  /// Empty without a cached bundle.
  std::string local_hash;
  bool local = false, downloaded = false, unzipped = false;
  std::shared_ptr<const WebResourceSet> Resources;
};

class GameCommon::LoadZippedDataExec : public CallbackImpl<std::function<void(const ZipLoadedResult&)>> {
 public:
  LoadZippedDataExec(std::string hashUrl, std::string bundleUrl, std::string alias)
      : hash_url(std::move(hashUrl)), url(std::move(bundleUrl)), access_alias(std::move(alias)) {}

  void HandleZipfile(const std::string& alias, std::string_view bytes);

  std::string hash_url, url, access_alias;
  std::map<std::string, std::shared_ptr<const WebResourceSet>> web_data;

 private:
  void OnStart() override;
  void HashArrived(std::optional<std::string> remoteHash);
  /// False, and logged, when the step throws.
  static bool Attempt(const std::function<void()>& step);
  void Unpack(ZipLoadedResult& result, std::string_view bytes);
  void Report(const ZipLoadedResult& result) const;
};

}  // namespace tb
