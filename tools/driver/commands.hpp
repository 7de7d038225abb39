// What a file of commands needs. To add some, write an `Add...Commands` of your own and list it here.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "tools/driver/driver.hpp"

namespace tb::driver {

/// The words of a command line, taken one after another. Each throws Failure, naming `what` was expected.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool empty() const { return rest_.empty(); }
  std::string_view Word(std::string_view what);
  /// All that is left, spaces included.
  std::string_view Rest(std::string_view what);
  float Number(std::string_view what);
  /// Not negative.
  float Seconds();
  /// Whole and not negative.
  int Count(std::string_view what);

 private:
  std::string_view rest_;
};

void AddGameCommands(Driver& driver);
void AddInputCommands(Driver& driver);
void AddInspectCommands(Driver& driver);
void AddPictureCommands(Driver& driver);
void AddCrowdCommand(Driver& driver);
void AddStageCommands(Driver& driver);
void AddBattleCommands(Driver& driver);
void AddMonkeyCommand(Driver& driver);
void AddRecoverCommand(Driver& driver);

void AddCommands(Driver& driver);

}  // namespace tb::driver
