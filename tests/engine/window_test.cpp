#include "engine/platform/window.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/core/owned.hpp"
#include "engine/input.hpp"
#include "engine/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

/// An X server of its own, which DISPLAY names for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int number = 0;
    if (!server_ || std::fscanf(server_.get(), "%d %d", &process_, &number) != 2) {
      throw std::runtime_error("Xvfb does not start");
    }
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }
  ~VirtualDisplay() {
    kill(process_, SIGTERM);
    unsetenv("DISPLAY");
  }

 private:
  Owned<FILE, pclose> server_{
      popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x600x24 -terminate 20 2>/dev/null", "r")};
  int process_ = 0;
};

/// Uses the mouse and the keyboard from outside once the window is up, and ends the process at the back key.
struct Player : Component {
  static constexpr int kGiveUpFrame = 30 * Time::kFrameRate;

  void Update() override {
    // The window is wider than a phone, whose screen is the 180 pixels in its middle.
    if (Time::frame() == 3) {
      EXPECT_EQ(std::system("xdotool search --sync --onlyvisible --name '^Test window$' windowfocus --sync "
                            "mousemove --window %1 120 20 click 3 mousemove --window %1 280 300 click 1 "
                            "mousemove --window %1 120 20 click 1"),
                0);
    }
    if (clicks == 1 && !pressedEscape) pressedEscape = std::system("xdotool key Escape") == 0;
    if (engine().input().backPressed()) wentBack = std::raise(SIGTERM) == 0;
    if (Time::frame() == kGiveUpFrame) {
      ADD_FAILURE() << "the window did not close";
      engine().RequestQuit();
    }
  }

  int clicks = 0;
  bool pressedEscape = false;
  bool wentBack = false;
};

using WindowTest = EngineFixture;

TEST_F(WindowTest, AMouseClickPressesAButtonEscapeGoesBackAndSigtermCloses) {
  Player& player = scene().Add<Player>();
  Node& canvas = scene().AddChild("canvas");
  canvas.Add<Canvas>();
  Node& corner = canvas.AddChild("corner");
  corner.SetAnchors({0, 0.9f}, {0.1f, 1});
  corner.Add<Button>().onClick = Action(player, "Player.Click", [&] { ++player.clicks; });

  const VirtualDisplay display;
  Window({.title = "Test window", .size = glm::ivec2(400, 320)}).Run(engine());

  EXPECT_EQ(player.clicks, 1);
  EXPECT_TRUE(player.wentBack);
}

}  // namespace
}  // namespace tb
