/*
 * Keeps files under one writable folder, with downloads in a subfolder of it and their MD5 in the
 * preferences. Names are checked before they are joined to the folder, and the download functions
 * build on the plain save and read. The folder-wide delete and copy take full paths instead and
 * skip that check.
 */
#include "common/utility/file_utility.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <vector>

#include "engine/assets/files.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"

namespace tb {
namespace {

namespace fs = std::filesystem;

fs::path Checked(std::string_view name) {
  const fs::path path(name);
  // A root path must go because joining it would replace the folder, and a NUL because system
  // calls would end the name there. Only whole parts are compared with "..", so "a..b" passes,
  // while "a/../b" is refused although it would stay inside.
  if (name.empty() || name.find('\0') != name.npos || path.has_root_path() ||
      std::ranges::count(path, fs::path("..")) > 0) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a name inside the writable folder", name));
  }
  return path;
}

fs::path Locate(std::string_view name) { return FileUtility::WritablePath() / Checked(name); }

std::string DownloadName(std::string_view name) { return "Downloaded" / Checked(name); }

// The key includes the subfolder: "a.zip" is kept under "hash_Downloaded/a.zip".
std::string HashKey(std::string_view name) { return "hash_" + DownloadName(name); }

std::string Read(const fs::path& file) {
  std::optional<std::string> contents = ReadFile(file);
  if (!contents) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*contents);
}

std::string Md5(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
    throw std::runtime_error("MD5 is not available");
  std::string text;
  // Two digits a byte, so 10 becomes "0A" and the 16 bytes always give 32 characters.
  for (unsigned i = 0; i < length; ++i) text += fmt::format("{:02X}", digest[i]);
  return text;
}

// The list is complete before a caller deletes anything, so no folder changes while it is being
// walked. A missing folder throws.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_directory()) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

fs::path FileUtility::WritablePath() {
  const std::string& home = Engine::Current().config().homeFolder;
  if (home.empty()) throw std::runtime_error("There is no user folder");
  const fs::path folder = fs::path(home) / "files";
  fs::create_directories(folder);
  return folder;
}

void FileUtility::SaveDataToFile(std::string_view name, std::string_view text) {
  const fs::path file = Locate(name);
  fs::create_directories(file.parent_path());
  if (!WriteFileAtomically(file, text)) throw std::runtime_error("Cannot write " + file.string());
}

std::string FileUtility::LoadDataFromFile(std::string_view name) {
  // The first load of a name creates its file, so the read below finds one.
  if (!fs::exists(Locate(name))) SaveDataToFile(name, "");
  return Read(Locate(name));
}

void FileUtility::DeleteFile(std::string_view name) { fs::remove(Locate(name)); }

void FileUtility::SaveWebDataToFile(std::string_view name, std::string_view bytes, bool) {
  // The file goes first: if writing throws, the stored hash is left alone.
  SaveDataToFile(DownloadName(name), bytes);
  Engine::Current().preferences().SetString(HashKey(name), Md5(bytes));
}

std::string FileUtility::GetWebDataHash(std::string_view name) {
  // The hash is the one stored at saving, not computed anew. The test for the file keeps a deleted
  // download from still reporting its hash.
  return fs::exists(Locate(DownloadName(name))) ? Engine::Current().preferences().GetString(HashKey(name))
                                                : "";
}

std::string FileUtility::LoadWebZippedDataFromFile(std::string_view name) {
  return Read(Locate(DownloadName(name)));
}

void FileUtility::DeleteFilesInPath(const fs::path& path) {
  Log::Info("Delete Path : {}", path.string());
  for (const fs::path& file : FilesIn(path)) {
    Log::Info("Delete File : {}", file.string());
    fs::remove(file);
  }
}

void FileUtility::CopyFilesTo(const fs::path& from, const fs::path& to) {
  Log::Info("Move from: {} to: {}", from.string(), to.string());
  // The order matters here. Listing the sources throws for a missing folder before anything is
  // deleted, the target must exist for the comparison, and the comparison must precede the
  // removal, or copying a folder onto itself would empty it. The removal in turn clears the way
  // for copy_file, which refuses to overwrite. The sources stay in place.
  const std::vector<fs::path> sources = FilesIn(from);
  fs::create_directories(to);
  if (fs::equivalent(from, to)) return;
  for (const fs::path& file : FilesIn(to)) fs::remove(file);
  for (const fs::path& source : sources) {
    const fs::path target = to / source.filename();
    Log::Info("Move file from: {} to: {}", source.string(), target.string());
    fs::copy_file(source, target);
  }
}

}  // namespace tb
