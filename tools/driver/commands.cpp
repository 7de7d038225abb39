/*
 * Registers the driver's commands and splits a command's line into typed arguments. Each read
 * takes its part off the front of what remains, so a command must ask for its arguments in the
 * order they are written. A missing or malformed one throws a `Failure` that says what was
 * expected.
 */
#include "tools/driver/commands.hpp"

#include <fmt/core.h>

#include <utility>

#include "engine/core/strings.hpp"

namespace tb::driver {
namespace {

[[noreturn]] void FailExpecting(std::string_view what, std::string_view found) {
  // An empty `found` means that the line had run out, so there is nothing to quote.
  throw Failure(found.empty() ? fmt::format("expected {}", what)
                              : fmt::format("expected {}, not '{}'", what, found));
}

}  // namespace

void AddCommands(Driver& driver) {
  AddGameCommands(driver);
  AddInputCommands(driver);
  AddInspectCommands(driver);
  AddPictureCommands(driver);
  AddCrowdCommand(driver);
  AddStageCommands(driver);
  AddBattleCommands(driver);
  AddMonkeyCommand(driver);
  AddRecoverCommand(driver);
}

Arguments::Arguments(std::string_view line) : rest_(Trim(line)) {}

std::string_view Arguments::Word(std::string_view what) {
  const std::string_view all = Rest(what);
  const std::string_view word = all.substr(0, all.find_first_of(" \t"));
  // `Rest` has just emptied `rest_`, so what follows the word is put back.
  rest_ = Trim(all.substr(word.size()));
  return word;
}

std::string_view Arguments::Rest(std::string_view what) {
  if (empty()) FailExpecting(what, {});
  return std::exchange(rest_, {});
}

float Arguments::Number(std::string_view what) {
  const std::string_view word = Word(what);
  const std::optional<float> number = ParseFloat(word);
  if (!number) FailExpecting(what, word);
  return *number;
}

float Arguments::Seconds() {
  const float seconds = Number("seconds");
  if (seconds < 0) throw Failure("seconds cannot be negative");
  return seconds;
}

int Arguments::Count(std::string_view what) {
  const std::string_view word = Word(what);
  // Text that is no number becomes -1 and fails the same test as a negative count, while 0 passes.
  const int count = ParseInt(word).value_or(-1);
  if (count < 0) FailExpecting(what, word);
  return count;
}

}  // namespace tb::driver
