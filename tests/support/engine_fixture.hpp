// A running engine for tests, and folders that clean up after themselves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/scene/node.hpp"

namespace tb {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
  /// Makes the folders above the file too. A link in its place is replaced, never written through.
  void Write(std::string_view name, std::string_view contents) const;
  /// Fills the folder with links to every shipped file, so that `Write` can replace single ones.
  void MirrorShippedData() const;

 private:
  std::string path_;
};

/// The game's own data folder.
std::string ShippedDataFolder();

/// An engine on the shipped data, with no user folder.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() { Restart({.dataFolder = ShippedDataFolder()}); }

  void Restart(EngineConfig config);
  Engine& engine() { return *engine_; }
  /// The active scene's node.
  Node& scene();
  void RunFrames(int frames);
  /// Real seconds.
  void RunSeconds(float seconds);

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace tb
