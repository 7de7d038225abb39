/*
 * Gives tests a throwaway folder and an engine that can be restarted. A test can mirror the
 * shipped data into a `TempFolder` as links, replace single files there, and name that folder in
 * the config for `Restart`. The frame helpers then step whichever engine was built last.
 */
#include "tests/support/engine_fixture.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time.hpp"

namespace tb {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "tollbastion-XXXXXX") {
  // `mkdtemp` fills in the X's inside `path_` itself, so from here on it names the real folder.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view contents) const {
  const fs::path file = *this / name;
  fs::create_directories(file.parent_path());
  if (!WriteFileAtomically(file, contents)) throw std::runtime_error("Cannot write " + file.string());
}

void TempFolder::MirrorShippedData() const {
  const fs::path data = fs::canonical(ShippedDataFolder());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
    const fs::path mirror = path_ / entry.path().lexically_relative(data);
    if (entry.is_directory()) {
      // The iterator yields a folder before its contents, so the parent of each link already
      // exists.
      fs::create_directory(mirror);
    } else {
      fs::create_symlink(entry.path(), mirror);
    }
  }
}

std::string ShippedDataFolder() { return FolderBesideProgram("data"); }

void EngineFixture::Restart(EngineConfig config) {
  // Assigning alone would build the new engine while the old one still lived.
  engine_.reset();
  Problems::Take();
  engine_ = std::make_unique<Engine>(std::move(config));
}

Node& EngineFixture::scene() { return engine_->scenes().active(); }

void EngineFixture::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void EngineFixture::RunSeconds(float seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * Time::kFrameRate)));
}

}  // namespace tb
