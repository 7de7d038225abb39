/*
 * Runs the game inside a driver for the length of a test and turns the test's short calls into
 * driver commands or lookups on the running game. `Start` builds the driver from `options`, so
 * those must be set before it, and a game that is still running is torn down first, which checks
 * its problems too. The accessors need a started game, since `driver()` throws without one.
 */
#include "tests/game/game_fixture.hpp"

#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "tools/driver/game.hpp"
#include "tools/driver/target.hpp"

namespace tb {

void GameFixture::Start(std::string_view record) {
  // What an earlier game or test left behind is not this one's.
  if (driver_) TearDown();
  Problems::Take();

  driver::Options started = options;
  if (!record.empty()) started.record = record;
  driver_.emplace(std::move(started));
}

void GameFixture::Boot(std::string_view record) {
  Start(record);
  Run("boot");
}

GameFixture::Json GameFixture::Run(std::string_view script) {
  // Stays null if the script has no command in it.
  Json value;
  for (const std::string_view line : Split(script, "\n")) {
    if (Trim(line).empty()) continue;
    try {
      value = driver().Run(line);
    } catch (const std::exception& error) {
      // Names the failing line, which a script of several lines would otherwise hide.
      throw driver::Failure(fmt::format("'{}' failed: {}", Trim(line), error.what()));
    }
  }
  return value;
}

std::string GameFixture::TextAt(std::string_view target) { return Run(fmt::format("text {}", target)); }

bool GameFixture::IsVisible(std::string_view target) {
  return !driver::FindMatches(driver(), target).empty();
}

bool GameFixture::CanTap(std::string_view target) {
  return driver::ReachOf(driver(), target).point.has_value();
}

std::string GameFixture::Localized(std::string_view key, const std::vector<std::string>& arguments) {
  return GameCommon::GetString(key, arguments);
}

GameManager& GameFixture::manager() { return driver().game().manager(); }

PlayerDataManager& GameFixture::player() { return manager().player(); }

void GameFixture::TearDown() {
  if (!driver_) return;
  const Json problems = Run("problems");
  EXPECT_TRUE(problems.empty()) << problems.dump(2);
  driver_.reset();
}

}  // namespace tb
