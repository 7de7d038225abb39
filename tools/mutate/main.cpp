// tollbastion-mutate: runs trials with damaged tables, records and server replies. Each writes a line "SEED
// trying WHAT" before the game sees the damage and "SEED OUTCOME KIND TRACE" after, or "SEED failed WHY".
// tools/soak/mutations.py runs many.
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/assets/files.hpp"
#include "tools/mutate/trials.hpp"

namespace {

using tb::mutate::Mutator;
using tb::mutate::Outcome;
using tb::mutate::Trial;

struct Kind {
  const char* name;
  Outcome (Trial::*trial)(Mutator&);
};

/// A seed's kind goes round this list.
constexpr Kind kKinds[] = {{"table", &Trial::Table},
                           {"record", &Trial::Record},
                           {"table", &Trial::Table},
                           {"reply", &Trial::Reply},
                           {"record", &Trial::Record}};
constexpr const char* kOutcomeNames[] = {"refused", "lobby", "battle"};
/// The alarm ends the program when a trial hangs.
constexpr unsigned kLongestTrialSeconds = 120;

std::string Quoted(std::string_view text) {
  return tb::driver::Json(text).dump(-1, ' ', true, tb::driver::Json::error_handler_t::replace);
}

void Say(int seed, std::string_view word, std::string_view text, std::string_view trace = {}) {
  fmt::print("{} {} {}{}{}\n", seed, word, Quoted(text), trace.empty() ? "" : " ", trace);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string recordFile;
  int first = 1, count = 1;
  CLI::App program("Feeds Tollbastion damaged tables, records and server replies.");
  program.add_option("--record", recordFile, "The player to start from")
      ->required()
      ->check(CLI::ExistingFile);
  program.add_option("--first", first, "The seed of the first trial")->check(CLI::NonNegativeNumber);
  program.add_option("--count", count, "How many trials");
  CLI11_PARSE(program, argc, argv);

  const tb::driver::Json record = Trial::WrittenRecord(tb::ReadFile(recordFile).value());
  for (int seed = first; seed < first + count; ++seed) {
    alarm(kLongestTrialSeconds);
    const Kind& kind = kKinds[seed % std::size(kKinds)];
    Mutator mutator(seed);
    try {
      Trial trial(record, seed, [&](const std::string& what) { Say(seed, "trying", what); });
      const Outcome outcome = (trial.*kind.trial)(mutator);
      Say(seed, kOutcomeNames[static_cast<int>(outcome)], kind.name, trial.Trace());
    } catch (const std::exception& error) {
      Say(seed, "failed", error.what());
    }
  }
  return EXIT_SUCCESS;
}
