// The whole game for a test, played through the driver:
//
//   TEST_F(ShopTest, SellsGold) {
//     Boot(R"({"stage": 6, "stageCurrent": 6})");
//     Run("tap @ShopClick");
//     EXPECT_EQ(Run("record")["stage"], 6);
//   }
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tools/driver/driver.hpp"

namespace tb {

class GameManager;
class PlayerDataManager;

/// A test fails if the game has problems at its end; one that causes some takes them with `Run("problems")`.
class GameFixture : public ::testing::Test {
 protected:
  using Json = driver::Json;

  /// Starts the game at its boot screen. `record` is what the server has stored; members that it leaves out
  /// keep a new player's values, and an empty text is no record at all.
  void Start(std::string_view record = {});
  /// Starts it and runs until "core" is up.
  void Boot(std::string_view record = {});

  /// Runs driver commands, one a line, and gives the last one's value. One that fails ends the test and says
  /// why.
  Json Run(std::string_view script);
  std::string TextAt(std::string_view target);
  bool IsVisible(std::string_view target);
  /// Whether a touch would reach it just now.
  bool CanTap(std::string_view target);
  /// The text of a key in the selected language.
  static std::string Localized(std::string_view key, const std::vector<std::string>& arguments = {});

  driver::Driver& driver() { return driver_.value(); }
  GameManager& manager();
  PlayerDataManager& player();

  void TearDown() override;

  /// Read by `Start`.
  driver::Options options;

 private:
  std::optional<driver::Driver> driver_;
};

}  // namespace tb
