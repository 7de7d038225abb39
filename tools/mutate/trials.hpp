// Feeds the real game one damaged table, record or server reply at a time. Each must end in a clear error or
// in a sound run.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "server/protocol.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/home_folder.hpp"
#include "tools/mutate/mutator.hpp"

namespace tb::mutate {

enum class Outcome {
  /// The player was told, by the boot screen or by a dialog.
  Refused,
  /// The game took it, and was played in the lobby.
  Lobby,
  /// The same, and in a battle too.
  Battle,
};

/// One trial, on a game of its own: a new user folder and copy of the tables, a clock that starts where every
/// trial's starts, and generators seeded with the trial's seed. A trial that went on in the game of those
/// before it could go another way alone, and then its seed would not play its failure again.
class Trial {
 public:
  /// Is told what a trial has damaged, before the game sees it.
  using Announce = std::function<void(const std::string&)>;

  /// The player of `record` with every member, as the game itself writes it: the one whom every trial starts
  /// from.
  static driver::Json WrittenRecord(const std::string& record);

  Trial(driver::Json record, std::uint64_t seed, Announce announce);

  /// These throw when the game does neither of the two. The same seed gives the same damage.
  Outcome Table(Mutator& mutator);
  Outcome Record(Mutator& mutator);
  Outcome Reply(Mutator& mutator);

  /// Where the trial has left the game: two trials that went the same way have the same trace.
  std::string Trace();

 private:
  void Intercept();
  server::Response Answer(const server::Request& request);
  driver::Json RecordFor(std::string_view table, const std::string& rowKey, Mutator& mutator) const;

  /// False when the boot screen shows an error.
  bool Boot(std::string record);
  Outcome Play(Mutator& mutator, std::string_view firstVisit = {});
  void Visit(std::string_view controls);
  bool Fight(Mutator& mutator);
  bool TapIfThere(std::string_view target);

  Announce announce_;
  /// A data folder with tables of its own.
  driver::HomeFolder data_{""};
  driver::Driver driver_;
  /// The player as the game writes it.
  driver::Json record_;

  /// What the next login brings.
  std::string stored_;
  int savesSinceLogin_ = 0;
  /// Gets the next reply to a request whose path ends with `tamperedCall_`.
  std::function<void(server::Response&)> tamper_;
  std::string tamperedCall_;
};

}  // namespace tb::mutate
