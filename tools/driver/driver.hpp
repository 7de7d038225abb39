// Runs the real game without a window, on a virtual clock, as fast as it can. It acts only as a player can,
// through the real input path, and may read anything.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/platform/phone_shape.hpp"
#include "tools/driver/options.hpp"

namespace tb {
class Engine;
class Node;
class Renderer;
}  // namespace tb

namespace tb::driver {

class Arguments;
class Game;

using Json = nlohmann::ordered_json;

/// A command could not do what it was asked to.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What one frame of the game took, in milliseconds. The driver's own checks are no part of it.
struct FrameTime {
  double update = 0, draw = 0;
};

class Driver {
 public:
  using Command = Json (*)(Driver&, Arguments&);
  /// How long to wait for something to appear, in seconds.
  static constexpr float kPatience = 10;

  /// Starts the game and runs its first frame.
  explicit Driver(Options options = {});
  ~Driver();

  /// Carries out one command line and returns its value. Throws when it fails.
  Json Run(std::string_view line);

  /// One frame. Throws Failure once the game has quit.
  void Step();
  /// Drops the game as it stands, starts it again on the same user folder, and runs its first frame.
  void Restart();
  void Wait(float seconds);
  /// Runs frames until `done` holds; false when the seconds pass first.
  bool WaitUntil(const std::function<bool()>& done, float seconds = kPatience);

  const Options& options() const { return options_; }
  PhoneShape phone() const { return PhoneShape(options_.size); }
  Game& game() { return *game_; }
  Engine& engine();
  /// GL is set up at the first call.
  Renderer& renderer();
  /// For the driver's own choices, which must leave the game's generators alone.
  Random& random() { return random_; }

  // Filled in by the files that `AddCommands` lists.
  std::map<std::string, Command, std::less<>> commands;
  /// The world node of `tile:N`; null when there is none.
  std::function<Node*(int tile)> findTile;
  /// Each is called after every frame, and reports what is broken with `Problems::Report`.
  std::vector<std::function<void(Driver&)>> invariants;
  /// While it holds a list, every frame is drawn and timed.
  std::optional<std::vector<FrameTime>> frameTimes;

 private:
  struct Graphics;

  Options options_;
  Random random_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Graphics> graphics_;
};

}  // namespace tb::driver
