#include "tools/driver/game.hpp"

#include <filesystem>

#include "engine/assets/files.hpp"
#include "engine/engine.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/home_folder.hpp"

namespace tb::driver {
namespace {

EngineConfig ConfigFor(const Options& options, const HomeFolder& home) {
  const std::string data = options.data.empty() ? FolderBesideProgram("data") : options.data;
  if (!std::filesystem::is_directory(data)) throw Failure("there is no data folder at " + data);
  return {.dataFolder = data,
          .homeFolder = home.path(),
          .seed = options.seed,
          .aspect = PhoneShape(options.size).aspect()};
}

}  // namespace

struct Game::State {
  explicit State(const Options& options) : home(options.home), engine(ConfigFor(options, home)) {}

  HomeFolder home;
  Engine engine;
};

Game::Game(const Options& options) : state_(std::make_unique<State>(options)) {}
Game::~Game() = default;

Engine& Game::engine() { return state_->engine; }

}  // namespace tb::driver
