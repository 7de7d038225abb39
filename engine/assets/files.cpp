/*
 * Reads whole files into strings, replaces files through a draft, and finds the shipped data.
 * Failures come back as an empty optional, false or an error text rather than as exceptions. Fetch
 * posts its read to the engine and shares one Result between that job and the request.
 */
#include "engine/assets/files.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/engine.hpp"

namespace tb {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

}  // namespace

AssetError::AssetError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

std::optional<std::string> ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) return std::nullopt;
  std::string contents;
  char block[16384];
  while (const std::size_t read = std::fread(block, 1, sizeof block, file.get()))
    contents.append(block, read);
  // fread returns 0 both at the end and on an error; only ferror tells a complete text from a cut
  // one.
  if (std::ferror(file.get())) return std::nullopt;
  return contents;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
  // The draft lies in the target's folder, since rename cannot cross file systems.
  const std::string draft = path + ".new";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
  if (!file) return false;
  // The order matters: the bytes must be on disk before the rename puts them in place of the old
  // file. Empty contents skip fwrite, which would return 0 for them.
  const bool written =
      (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && fsync(descriptor) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) std::remove(draft.c_str());
  return written;
}

std::string FolderBesideProgram(std::string_view name) {
  std::error_code error;
  // If the link cannot be read, the path is empty and the result is just the relative name.
  return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / name;
}

Wait FileRequest::Done() const {
  return Wait::Until([result = result_] { return result->done; });
}

std::string ShippedFiles::FullPath(std::string_view path) const { return folder_ + "/" + std::string(path); }

bool ShippedFiles::Exists(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(FullPath(path), error);
}

FileRequest ShippedFiles::Fetch(std::string_view path) const {
  FileRequest request;
  Engine::Current().Post([result = request.result_, file = FullPath(path)] {
    if (std::optional<std::string> text = ReadFile(file)) {
      result->text = std::move(*text);
    } else {
      result->error = "Cannot read " + file;
    }
    // Set last, because Done and ok take it to mean that text and error are final.
    result->done = true;
  });
  return request;
}

}  // namespace tb
