// How a run of the driver is set up.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace tb::driver {

struct Options {
  /// The user folder. Empty: a temporary one, removed afterwards.
  std::string home;
  /// Empty: the one beside the program's folder.
  std::string data;
  std::uint64_t seed = 1;
  /// In pixels.
  glm::ivec2 size{540, 960};
  /// Shows this template on a bare stage instead of starting the game; an empty path leaves the stage bare.
  std::optional<std::string> scene;
};

}  // namespace tb::driver
