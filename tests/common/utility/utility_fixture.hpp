#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/assets/files.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {

/// An engine with a user folder, and a scratch folder in which to run other programs.
class UtilityFixture : public EngineFixture {
 protected:
  UtilityFixture() { Restart({.dataFolder = ShippedDataFolder(), .homeFolder = home.path()}); }

  /// What the command prints.
  std::string Shell(const std::string& command) const {
    EXPECT_EQ(std::system(("cd '" + scratch.path() + "' && (" + command + ") >output").c_str()), 0)
        << command;
    return ReadFile(scratch / "output").value_or("");
  }

  TempFolder home, scratch;
};

}  // namespace tb
