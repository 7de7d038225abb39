// The game's program.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <random>

#include "app/size_option.hpp"
#include "engine/assets/files.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/version.hpp"
#include "engine/engine.hpp"
#include "engine/platform/window.hpp"

namespace {

constexpr const char* kName = "Tollbastion";

struct Options {
  std::string home;
  std::string data = tb::FolderBesideProgram("data");
  tb::WindowOptions window{.title = kName};
};

void Play(const Options& options) {
  if (!std::filesystem::is_directory(options.data)) {
    throw std::runtime_error("there is no data folder at " + options.data);
  }
  tb::Window window(options.window);
  const std::string home = options.home.empty() ? tb::UserFolder(kName) : options.home;
  std::filesystem::create_directories(home);

  tb::Engine engine({.dataFolder = options.data,
                     .homeFolder = home,
                     .seed = std::random_device{}(),
                     .aspect = window.aspect(),
                     .systemLanguage = tb::SystemLanguage()});
  window.SetIcon(tb::Sprite::Find("_game/Title/AppIcon"));
  window.Run(engine);
  engine.NotifyQuit();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Tollbastion: summon and merge heroes to hold the gate.");
  Options options;
  program.add_option("--home", options.home, "The folder for settings, the log and the saved game")
      ->type_name("DIR");
  program.add_option("--data", options.data, "The folder of tables, texts and art")->type_name("DIR");
  tb::AddSizeOption(program, options.window.size);
  program.set_version_flag("--version", std::string(kName).append(" ").append(tb::ApplicationVersion()));
  CLI11_PARSE(program, argc, argv);

  try {
    Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tollbastion: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
