// tollbastion-drive: reads one command a line and answers each with a line of JSON. See docs/driver.md.
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/size_option.hpp"
#include "engine/core/strings.hpp"
#include "tools/driver/driver.hpp"

namespace {

using tb::driver::Driver;
using tb::driver::Json;
using tb::driver::Options;

void DescribeOptions(CLI::App& program, Options& options) {
  program.add_option("--home", options.home, "The user folder (default: a temporary one)");
  program.add_option("--data", options.data, "Another data folder")->check(CLI::ExistingDirectory);
  program.add_option("--seed", options.seed, "The seed of all randomness")->capture_default_str();
  tb::AddSizeOption(program, options.size);
  program
      .add_option_function<std::string>(
          "--scene", [&](const std::string& path) { options.scene = path; },
          "Show a template, such as _game/Kit/Button, or a bare stage, instead of the game")
      ->expected(0, 1);
}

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
    if (tb::Trim(line).empty() || tb::Trim(line).starts_with('#')) continue;
    const Json answer = Answer(driver, line);
    allWell &= answer["ok"].get<bool>();
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return allWell;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Plays Tollbastion without a window, from commands on standard input.");
  Options options;
  DescribeOptions(program, options);
  CLI11_PARSE(program, argc, argv);

  try {
    Driver driver(options);
    return RunScript(driver) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "tollbastion-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
