// A sensible player who finds the game in any state and gets back to playing, by touches alone. Where this
// one cannot, the game has a dead end.
#include <fmt/core.h>

#include <algorithm>

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "engine/scene/node.hpp"
#include "engine/time.hpp"
#include "engine/ui/ui_query.hpp"
#include "tools/driver/battle/play_command.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

constexpr double kLongestSeconds = 120;
constexpr float kSecondsBetweenLooks = 0.4f;
/// What is still on its way, such as a shutter or a second announcement, has arrived by then.
constexpr int kCalmLooks = 3;

/// Parts of the names of handlers that lead out of something, the most harmless first: a question is closed
/// rather than confirmed.
constexpr std::string_view kWaysOut[] = {"closeClick",
                                         "confirmClick",
                                         "MessagePopupHide",
                                         "Close",
                                         "Hide",
                                         "Cancel",
                                         "Continue",
                                         "GameOverSuccessClaimClick",
                                         "TermsAcceptAllClick",
                                         "LoginPlatformGuest",
                                         "GameUILoading.BackgroundClick"};

const LiveControl* Find(const std::vector<LiveControl>& controls, std::string_view namePart) {
  const auto found = std::ranges::find_if(controls, [&](const LiveControl& control) {
    return std::ranges::any_of(HandlersOf(*control.node), [&](const std::string& handler) {
      return handler.find(namePart) != handler.npos;
    });
  });
  return found == controls.end() ? nullptr : &*found;
}

const LiveControl* WayOut(const std::vector<LiveControl>& controls) {
  for (const std::string_view way : kWaysOut) {
    if (const LiveControl* control = Find(controls, way)) return control;
  }
  return nullptr;
}

bool IsPlaying(const std::vector<LiveControl>& controls) {
  if (Time::scale() == 0 || WayOut(controls)) return false;
  if (const GameUICore* battle = ShownBattle())
    return battle->status != Status::End && Find(controls, "GameUICore.PauseClick");
  return Find(controls, "GameUIPlay.MoreMenuClick") && Find(controls, "GameUIBottom.HeroClick");
}

void Act(Driver& driver, const std::vector<LiveControl>& controls) {
  if (const LiveControl* way = WayOut(controls)) return Tap(driver, way->point);
  if (GameUICore* battle = ShownBattle()) return AnswerBattle(driver, *battle);
  if (const LiveControl* tab = Find(controls, "GameUIBottom.PlayClick")) return Tap(driver, tab->point);
  // A spotlight leaves little else to touch than what it asks for.
  if (GameManager::IsCore() && !controls.empty())
    Tap(driver, controls[driver.random().Range(0, static_cast<int>(controls.size()))].point);
}

Json RecoverCommand(Driver& driver, Arguments&) {
  const double start = Time::real();
  for (int calm = 0; calm < kCalmLooks; driver.Wait(kSecondsBetweenLooks)) {
    const std::vector<LiveControl> controls = LiveControls();
    if (Time::real() - start > kLongestSeconds) {
      std::string paths;
      for (const LiveControl& control : controls) paths += " " + control.node->path();
      throw Failure(fmt::format("there is no way back to playing; in reach:{}", paths));
    }
    calm = IsPlaying(controls) ? calm + 1 : 0;
    if (calm == 0) Act(driver, controls);
  }
  return ShownBattle() ? "battle" : "lobby";
}

}  // namespace

void AddRecoverCommand(Driver& driver) { driver.commands.emplace("recover", RecoverCommand); }

}  // namespace tb::driver
