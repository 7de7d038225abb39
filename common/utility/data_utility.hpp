// Shipped texts, zipped data from the web, and localised texts by table.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "common/utility/zip_archive.hpp"
#include "engine/scene/task.hpp"

namespace tb {

using DownloadCompleted = std::function<void(bool downloaded, bool unzipped)>;

/// A record type T is anything that has a `from_json`.
struct DataUtility {
  /// Every entry that has been unzipped.
  static inline ZipEntries webData;

  /// The shipped file of that name, with ".txt", ".json", ".csv" or nothing after it. Throws AssetError
  /// without one.
  static std::string LoadText(const std::string& name);
  template <class T>
  static T ParseJsonConvert(const std::string& name) {
    return nlohmann::json::parse(LoadText(name)).get<T>();
  }
  template <class T>
  static T ParseJsonUtility(const std::string& name) {
    return ParseJsonConvert<T>(name);
  }

  /// Throws for a broken archive.
  static void HandleZipfile(std::string_view bytes);
  static void LoadZippedDataFromWeb(const std::string& url, DownloadCompleted callback);
  static Task LoadZippedDataFromWeb(std::string url);
  template <class T>
  static T ReadDataFromLoadedZip(const std::string& path) {
    return nlohmann::json::parse(webData.at(path)).get<T>();
  }
  static std::string GetFilenameInZipPath(std::string_view path, bool withExtension);
  static bool IsWebURL(const std::string& text);

  /// "table / key" when there is no such text, or when the arguments do not fit it.
  static std::string GetString(std::string_view table, std::string_view key);
  static std::string GetString(std::string_view table, std::string_view key,
                               const std::vector<std::string>& args);
  /// The game has one table of texts. The entries of any other stand in it behind their table's name.
  static std::string TableKey(std::string_view table, std::string_view key);

  static std::string GetPackageName();
};

}  // namespace tb
