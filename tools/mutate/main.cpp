// tollbastion-mutate: runs trials with damaged tables, records and server replies. Each writes a line "SEED
// trying WHAT" before the game sees the damage and "SEED OUTCOME KIND" after. tools/soak/mutations.py runs
// many.
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/assets/files.hpp"
#include "tools/mutate/trials.hpp"

namespace {

using tb::mutate::Mutator;
using tb::mutate::Outcome;
using tb::mutate::Trials;

struct Kind {
  const char* name;
  Outcome (Trials::*trial)(Mutator&);
};

/// A seed's kind goes round this list.
constexpr Kind kKinds[] = {{"table", &Trials::Table},
                           {"record", &Trials::Record},
                           {"table", &Trials::Table},
                           {"reply", &Trials::Reply},
                           {"record", &Trials::Record}};
constexpr const char* kOutcomeNames[] = {"refused", "lobby", "battle"};
/// The alarm ends the program when a trial hangs.
constexpr unsigned kLongestTrialSeconds = 120;

void Say(int seed, std::string_view word, std::string_view text) {
  fmt::print("{} {} {}\n", seed, word,
             tb::driver::Json(text).dump(-1, ' ', true, tb::driver::Json::error_handler_t::replace));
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

  int seed = first;
  Trials trials(tb::ReadFile(recordFile).value(),
                [&](const std::string& what) { Say(seed, "trying", what); });
  for (; seed < first + count; ++seed) {
    alarm(kLongestTrialSeconds);
    const Kind& kind = kKinds[seed % std::size(kKinds)];
    Mutator mutator(seed);
    try {
      Say(seed, kOutcomeNames[static_cast<int>((trials.*kind.trial)(mutator))], kind.name);
    } catch (const std::exception& error) {
      Say(seed, "failed", error.what());
      trials.Restart();
    }
  }
  return EXIT_SUCCESS;
}
