// tollbastion-drive: reads one command a line and answers each with a line of JSON. See docs/driver.md.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/size_option.hpp"
#include "engine/assets/files.hpp"
#include "engine/core/strings.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/game.hpp"

namespace {

using tb::driver::Driver;
using tb::driver::Json;
using tb::driver::Options;

// Most options bind straight to fields of `options`, so whatever the command line leaves out keeps
// the default it had before the parse.
void DescribeOptions(CLI::App& program, Options& options) {
  program.add_option("--home", options.home, "The user folder (default: a temporary one)");
  program.add_option("--data", options.data, "Another data folder")->check(CLI::ExistingDirectory);
  program.add_option("--seed", options.seed, "The seed of all randomness")->capture_default_str();
  tb::AddSizeOption(program, options.size);
  // A bare `--scene` passes an empty path, which still sets `options.scene` and so asks for the
  // bare stage; without the flag the field stays empty and the game starts.
  program
      .add_option_function<std::string>(
          "--scene", [&](const std::string& path) { options.scene = path; },
          "Show a template, such as _game/Kit/Button, or a bare stage, instead of the game")
      ->expected(0, 1);
}

void DescribeGameOptions(CLI::App& program, Options& options) {
  // These readers run during the parse, after this function has returned. That works because
  // `options` refers to the object in main, which is still alive then. A ValidationError thrown
  // here is reported like CLI11's own errors.
  const auto readTime = [&](const std::string& text) {
    const std::optional<tb::DateTime> time = tb::ParseDateTime(text);
    if (!time) throw CLI::ValidationError("--time", "expected a time such as 2026-03-02T09:00:00");
    options.time = *time;
  };
  const auto readOffset = [&](double hours) {
    // Rounded, not cut off, so a product just under a whole minute does not lose one: 5.75 hours
    // become 345 minutes, and -3.5 become -210.
    options.utcOffset = std::chrono::minutes(std::lround(hours * 60));
  };
  const auto readRecord = [&](const std::string& file) {
    options.record = tb::ReadFile(file);
    if (!options.record) throw CLI::ValidationError("--record", "cannot read " + file);
  };
  program.add_option_function<std::string>("--time", readTime, "UTC on server and device at the start");
  program.add_option_function<double>("--utc-offset", readOffset, "The device's zone, in hours")
      ->check(CLI::Range(-14.0, 14.0));
  program.add_option_function<std::string>("--record", readRecord, "A file with the player's stored record");
  program.add_option("--language", options.language, "0 Chinese, 1 English, 2 Japanese, 3 Korean")
      ->check(CLI::Range(0, 3));
  program.add_flag("--tester", options.tester, "The embedded server gives the tester flag");
  program.add_flag_callback(
      "--backend", [&] { options.build.gameServer = false; }, "Turn the game-server switch off");
  // Main fills the settings from the environment before the parse, so an address given here
  // replaces the one from there.
  program.add_option("--server", options.settings.gameServer.address,
                     "A running server in place of the embedded one; its key is in TOLLBASTION_SERVER_KEY");
}

// A command that throws becomes an answer with its message, so a failure does not end the run and
// the next line is still read.
Json Answer(Driver& driver, std::string_view line) {
  try {
    Json value = driver.Run(line);
    return {{"ok", true}, {"value", std::move(value)}};
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

/// False when any command failed.
bool RunScript(Driver& driver) {
  bool allWell = true;
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines and lines starting with # get no answer, so whoever pairs answers with commands
    // must leave them out of the count.
    if (tb::Trim(line).empty() || tb::Trim(line).starts_with('#')) continue;
    const Json answer = Answer(driver, line);
    // One failure keeps this false for the rest of the script, while later commands still run.
    allWell &= answer["ok"].get<bool>();
    // An indent of -1 keeps the answer on one line, and bytes that are not UTF-8 are replaced
    // where dump would otherwise throw. The flush lets a program that waits for each answer before
    // its next command go on.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return allWell;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Plays Tollbastion without a window, from commands on standard input.");
  Options options{.settings = tb::BuildSettings::FromEnvironment()};
  DescribeOptions(program, options);
  DescribeGameOptions(program, options);
  // The macro returns from main after a help request or a bad argument, so no Driver is built
  // then.
  CLI11_PARSE(program, argc, argv);

  try {
    Driver driver(options);
    const bool allWell = RunScript(driver);
    // Reached also when commands failed, since Answer has caught their exceptions; one from the
    // constructor or from Close itself goes to the handler below.
    driver.game().Close();
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "tollbastion-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
