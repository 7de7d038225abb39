// The user folder of a run: the one that was asked for, or a temporary one that goes with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tb::driver {

class HomeFolder {
 public:
  explicit HomeFolder(std::string path) : path_(std::move(path)), temporary_(path_.empty()) {
    if (temporary_) {
      path_ = std::filesystem::temp_directory_path() / "tollbastion-XXXXXX";
      if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    std::filesystem::create_directories(path_);
  }
  ~HomeFolder() {
    std::error_code ignored;
    if (temporary_) std::filesystem::remove_all(path_, ignored);
  }
  HomeFolder(const HomeFolder&) = delete;
  HomeFolder& operator=(const HomeFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool temporary_;
};

}  // namespace tb::driver
