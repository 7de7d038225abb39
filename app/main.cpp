// The game's program.
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>
#include <thread>

#include "app/application.hpp"
#include "app/size_option.hpp"
#include "engine/assets/files.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/core/version.hpp"
#include "engine/platform/window.hpp"
#include "engine/time.hpp"
#include "services/desktop/system_clock.hpp"

namespace {

// Also names the user folder, so a change here moves the place where settings and saved games are
// looked for.
constexpr const char* kName = "Tollbastion";

// The initial values hold for whatever the command line leaves out. The settings start from the
// environment, and --server then replaces the server's address.
struct Options {
  std::string home;
  std::string data = tb::FolderBesideProgram("data");
  tb::WindowOptions window{.title = kName};
  tb::BuildSettings settings = tb::BuildSettings::FromEnvironment();
};

void Play(const Options& options) {
  // The window is made first because the engine's aspect comes from it. Locals go in reverse
  // order, so the application is gone before the clock and the window.
  tb::Window window(options.window);
  tb::SystemClock clock;
  tb::Application application(
      {.engine = {.dataFolder = options.data,
                  .homeFolder = options.home.empty() ? tb::UserFolder(kName) : options.home,
                  .seed = std::random_device{}(),
                  .aspect = window.aspect(),
                  .systemLanguage = tb::SystemLanguage()},
       .services = {.settings = options.settings, .useDesktop = true}},
      clock);
  window.SetIcon(tb::Sprite::Find("_game/Title/AppIcon"));
  application.engine().system<tb::AudioOutput>().Open();
  application.Start();
  window.Run(application.engine());
  // The window's loop has ended by now, so Close() is handed its own way to wait, a sleep as long
  // as one time step.
  application.Close([] { std::this_thread::sleep_for(std::chrono::duration<float>(tb::Time::kStep)); });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Tollbastion: summon and merge heroes to hold the gate.");
  Options options;
  program.add_option("--home", options.home, "The folder for settings, the log and the saved game")
      ->type_name("DIR");
  program.add_option("--data", options.data, "The folder of tables, texts and art")->type_name("DIR");
  program
      .add_option("--server", options.settings.gameServer.address,
                  "Play against a running tollbastion-server; its key is in TOLLBASTION_SERVER_KEY")
      ->type_name("URL");
  tb::AddSizeOption(program, options.window.size);
  program.set_version_flag("--version", std::string(kName).append(" ").append(tb::ApplicationVersion()));
  // The macro returns from main itself after --help, --version or a wrong argument, so no window
  // opens then.
  CLI11_PARSE(program, argc, argv);

  try {
    Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // A start-up error, such as a table that fails its check, ends as one line here and a failing
    // exit code.
    std::cerr << "tollbastion: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
