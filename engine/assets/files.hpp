// The files that ship with the game, and plain reading and writing of any file.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/task.hpp"

namespace tb {

/// A shipped file that cannot be used. The text begins with the file and the line.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string_view file, int line, std::string_view message);
};

std::optional<std::string> ReadFile(const std::string& path);
/// Replaces the file all at once or not at all. Only its owner can read it.
bool WriteFileAtomically(const std::string& path, std::string_view contents);
/// `name` beside the folder that the running program is in, such as build/data for build/bin/tollbastion.
std::string FolderBesideProgram(std::string_view name);

/// A read that is under way: `co_await request.Done()`, then look at `ok`.
class FileRequest {
 public:
  bool isDone() const { return result_->done; }
  Wait Done() const;

  bool ok() const { return isDone() && result_->error.empty(); }
  const std::string& text() const { return result_->text; }
  const std::string& error() const { return result_->error; }

 private:
  friend class ShippedFiles;
  struct Result {
    bool done = false;
    std::string text, error;
  };
  std::shared_ptr<Result> result_ = std::make_shared<Result>();
};

/// Paths are relative to the data folder: "tables/data-ally.csv".
class ShippedFiles {
 public:
  explicit ShippedFiles(std::string folder) : folder_(std::move(folder)) {}

  std::string FullPath(std::string_view path) const;
  bool Exists(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const { return ReadFile(FullPath(path)); }
  /// The answer comes in a later frame.
  FileRequest Fetch(std::string_view path) const;

 private:
  std::string folder_;
};

}  // namespace tb
