// The driver itself, on a small screen made for the purpose.
#include "tools/driver/driver.hpp"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/game_manager.hpp"
#include "engine/assets/schema.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "tests/game/lobby/lobby_fixture.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb::driver {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The canvas works out at two units to a pixel on the 500 by 1000 screen: the first `buy`, at
// -300, is centred on pixel 250 - 150 = 100, and its 200 units are 100 pixels wide. By the same
// sum `away`, at 900, is centred on pixel 700, past the right edge. `cover` is fully transparent
// yet takes touches, and it comes after the row so that it lies over the buttons.
constexpr std::string_view kDesk = R"xml(
<Node name="Desk" stretch="0">
  <Desk/>
  <Node name="row">
    <Button name="buy" pos="-300 0" size="200 100" onClick="BuyClick(1)"><Text name="label" text="One"/></Button>
    <Button name="buy" pos="0 0" size="200 100" onClick="BuyClick(2)"/>
    <Button name="locked" pos="300 0" size="200 100" onClick="BuyClick(3)" interactable="false"/>
    <Button name="away" pos="900 0" size="200 100" onClick="BuyClick(4)"/>
  </Node>
  <InputField name="field" pos="0 300" size="400 100" label="label"><Text name="label" stretch="0"/></InputField>
  <Text name="cramped" pos="0 -300" size="20 20" text="Far too long" active="false"/>
  <Image name="cover" stretch="0" color="#00000000" touch="true" active="false"/>
  <Node name="question" stretch="0" active="false">
    <Text name="message" key="popup.confirm.quit.message"/>
    <Button name="quit" stretch="0" onClick="QuitClick"/>
  </Node>
</Node>)xml";

// The engine makes this component from the XML, so presses go to a static list that a test can
// read without finding the instance. The list outlives a test, which is why the fixture's
// constructor empties it.
struct Desk : Component {
  static void Describe(Schema<Desk>& schema) {
    schema.Handler("BuyClick", &Desk::BuyClick).Handler("QuitClick", &Desk::QuitClick);
  }
  void BuyClick(int what) { bought.push_back(what); }
  void QuitClick() { engine().RequestQuit(); }

  static inline std::vector<int> bought;
};

class DriverTest : public ::testing::Test {
 protected:
  // The order matters: `Desk.xml` is written before the driver gets the folder, and the component
  // is registered before `show` builds a screen that names it.
  DriverTest() {
    data.MirrorShippedData();
    data.Write("Desk.xml", kDesk);
    Desk::bought.clear();
    driver.emplace(Options{.data = data.path(), .size = {500, 1000}, .scene = ""});
    driver->engine().components().Add<Desk>("Desk");
    Run("show Desk");
  }

  Json Run(std::string_view line) { return driver->Run(line); }

  void ExpectFailure(std::string_view line, const std::string& reason) {
    EXPECT_THAT([&] { Run(line); }, ThrowsMessage<Failure>(HasSubstr(reason))) << line;
  }

  // Declared before `driver` and so destroyed after it: the folder outlives the driver that was
  // given its path.
  TempFolder data;
  std::optional<Driver> driver;
};

// `#` counts matches from zero, so `buy#1` is the second button, and a target without it takes the
// first match. A label leads to the button above it. Pixel 250,500 is the middle of the screen,
// where button 2 sits.
TEST_F(DriverTest, EveryFormOfTargetLeadsToItsControl) {
  for (const char* target :
       {"row/buy", "buy#1", "buy/label", "@Desk.BuyClick#1", "@BuyClick", "250,500", "%Button"}) {
    Run(std::string("tap ") + target);
  }
  EXPECT_THAT(Desk::bought, ElementsAre(1, 2, 1, 2, 1, 2, 1));
}

TEST_F(DriverTest, WhatAPlayerCannotReachIsNotTapped) {
  ExpectFailure("tap locked", "disabled");
  ExpectFailure("tap away", "not visible");
  // Parts of a path match whole names: `ow` does not find `row`.
  ExpectFailure("tap ow/buy", "not visible");
  ExpectFailure("until cover 1", "did not appear");
  Run("activate cover");
  ExpectFailure("tap buy", "cover is in the way");
  ExpectFailure("tap buy/label", "cover is in the way");
  EXPECT_TRUE(Desk::bought.empty());
}

TEST_F(DriverTest, ADragOffAButtonOrATripToTheBackgroundIsNoTap) {
  Run("drag buy 10,10");
  // Going to the background drops the press that is being held, so the later release buys nothing.
  // The plain press and release that follow show that no half-finished touch stays behind.
  for (const char* line : {"press buy", "background", "foreground", "release"}) Run(line);
  EXPECT_TRUE(Desk::bought.empty());
  for (const char* line : {"press buy", "release"}) Run(line);
  EXPECT_THAT(Desk::bought, ElementsAre(1));
}

TEST_F(DriverTest, TypesAndReadsTheScreen) {
  ExpectFailure("type early", "no text field");
  Run("tap field");
  Run("type two words");
  EXPECT_EQ(Run("text field"), "two words");
  EXPECT_EQ(Run("text buy"), "One");

  const Json tree = Run("tree");
  // The first node with a handler is button 1. Its rect is in pixels: centre 100 less half of 100
  // gives 50, and 500 less half of 50 gives 475.
  const auto buy = std::ranges::find_if(tree, [](const Json& node) { return node.contains("handler"); });
  ASSERT_NE(buy, tree.end());
  EXPECT_EQ(buy->at("rect"), Json({50, 475, 100, 50}));
  EXPECT_THAT(tree.dump(), ::testing::Not(HasSubstr("cramped")));
}

TEST_F(DriverTest, ListsTextThatLeavesItsBox) {
  EXPECT_EQ(Run("problems"), Json::array());
  // The text is noticed while it is active and stays listed after it is hidden. Reading the list
  // empties it, hence the second, empty answer.
  Run("activate cramped");
  Run("deactivate cramped");
  EXPECT_THAT(Run("problems").dump(), HasSubstr("Far too long"));
  EXPECT_EQ(Run("problems"), Json::array());
}

TEST_F(DriverTest, RefusesBadArguments) {
  ExpectFailure("wait soon", "expected seconds");
  ExpectFailure("wait -1", "negative");
  ExpectFailure("tap", "expected a target");
  ExpectFailure("tap %Nothing", "no component");
  ExpectFailure("bench 0", "no frames");
}

TEST_F(DriverTest, TheMonkeyUsesLiveControlsButNeverQuits) {
  Run("monkey 60");
  EXPECT_EQ(std::set(Desk::bought.begin(), Desk::bought.end()), std::set({1, 2}));

  // The quit button now stretches over the screen, above the buttons used before, so a tap that
  // ignored what it hits would ask the engine to quit.
  Run("activate question");
  Run("monkey 60");
  EXPECT_FALSE(driver->engine().quitRequested());
}

class BattleAloneTest : public LobbyFixture {};

TEST_F(BattleAloneTest, OnlyTheLobbysOwnPanelsAndQuestionsBreakIt) {
  BootAt(12);
  Run("tap battle\n until %GameUICore\n wait 1");
  GameUIPopup& popups = *manager().gameUIPopup;
  popups.confirm->Show(Localized("popup.signout.title"), Localized("popup.signout.confirm"), {}, true);
  Run("wait 0.5");
  popups.confirm->Show(Localized("popup.deviceIdNotSame.title"), Localized("popup.deviceIdNotSame.message"));
  Run("wait 0.5");
  EXPECT_EQ(Run("problems"), Json::array());

  // Unlike the two questions before, a purchase and a reward panel do not belong over a battle.
  // Both are reported, in the order in which they were shown.
  popups.confirm->Show(Localized("shop.gold.confirm.title"),
                       Localized("shop.gold.confirm.message", {"  <sprite=1>1,000"}), {}, true);
  Run("wait 0.5");
  popups.ShowGot({{.rewards = Rewards::Gold, .amount = 100}});
  Run("wait 1");
  EXPECT_THAT(Run("problems"),
              ElementsAre(HasSubstr("shop.gold.confirm.message"), HasSubstr("reward panel")));
}

}  // namespace
}  // namespace tb::driver
