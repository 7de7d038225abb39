// Files in the writable folder, and the cache of downloads there.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tb {

/// A name is relative to the writable folder; one that would leave it throws std::invalid_argument. A file
/// that cannot be read or written throws std::runtime_error.
struct FileUtility {
  /// A folder of its own in the user folder, apart from the preferences and the server's store.
  static std::filesystem::path WritablePath();

  static void SaveDataToFile(std::string_view name, std::string_view text);
  /// A missing file is made, empty.
  static std::string LoadDataFromFile(std::string_view name);
  static void DeleteFile(std::string_view name);
  static void DeleteFilesInWritablePath() { DeleteFilesInPath(WritablePath()); }

  /// Keeps a download, and always the MD5 of its bytes.
  static void SaveWebDataToFile(std::string_view name, std::string_view bytes, bool storeHash = true);
  /// In upper case; empty without the file.
  static std::string GetWebDataHash(std::string_view name);
  static std::string LoadWebZippedDataFromFile(std::string_view name);

  // These take any folder, and touch only the files directly in it.
  static void DeleteFilesInPath(const std::filesystem::path& path);
  /// Replaces the files of `to`. Nothing is deleted when `from` is missing or is `to` itself.
  static void CopyFilesTo(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace tb
