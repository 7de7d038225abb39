// What a player does: wait, touch, type, and leave the game for a while.
#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

Json WaitCommand(Driver& driver, Arguments& arguments) {
  driver.Wait(arguments.Seconds());
  return {};
}

// The target is a single word, so that a number of seconds can follow it. Being found is enough; a
// touch need not be able to reach it.
Json UntilCommand(Driver& driver, Arguments& arguments) {
  const std::string_view target = arguments.Word("a target");
  const float seconds = arguments.empty() ? Driver::kPatience : arguments.Seconds();
  if (!driver.WaitUntil([&] { return !FindMatches(driver, target).empty(); }, seconds)) {
    throw Failure(fmt::format("{} did not appear within {} s", target, seconds));
  }
  return {};
}

// The target is the whole rest of the line and may contain spaces, unlike those of 'until', 'drag'
// and 'wheel'.
Json TapCommand(Driver& driver, Arguments& arguments) {
  Tap(driver, WaitToReach(driver, arguments.Rest("a target")));
  return {};
}

// The finger stays down when this returns, so commands such as 'wait' or 'move' can follow before
// 'release'.
Json PressCommand(Driver& driver, Arguments& arguments) {
  Press(driver, WaitToReach(driver, arguments.Rest("a target")));
  return {};
}

// Neither waits for the target nor asks whether a touch would reach it: the finger goes to the
// middle of the first match.
Json MoveCommand(Driver& driver, Arguments& arguments) {
  MoveTo(driver, FirstMatch(driver, arguments.Rest("a target")).rect.center());
  return {};
}

Json ReleaseCommand(Driver& driver, Arguments&) {
  Release(driver);
  return {};
}

Json DragCommand(Driver& driver, Arguments& arguments) {
  // Thirty units straight up, as y grows upwards in screen space.
  constexpr Vec2 kPickUp{0, 30};
  const std::string_view from = arguments.Word("a target to drag from");
  const std::string_view to = arguments.Word("a target to drag to");
  const Vec2 start = WaitToReach(driver, from);
  Press(driver, start);
  // Some places to drop a thing only appear once it has been picked up.
  if (FindMatches(driver, to).empty()) MoveTo(driver, start + kPickUp);
  // Looked up again, since lifting the thing may have brought the goal into view.
  const std::vector<Match> goals = FindMatches(driver, to);
  // With no goal the finger returns to where it began and lets go there. Throwing at once would
  // leave it pressed for the commands that follow.
  MoveTo(driver, goals.empty() ? start : goals.front().rect.center());
  Release(driver);
  if (goals.empty()) throw Failure(fmt::format("{} is not visible", to));
  return {};
}

Json WheelCommand(Driver& driver, Arguments& arguments) {
  const Vec2 point = FirstMatch(driver, arguments.Word("a target")).rect.center();
  // The input only takes the turn of the wheel; the Step after it lets the game respond.
  driver.engine().input().Wheel(point, arguments.Number("notches"));
  driver.Step();
  return {};
}

Json TypeCommand(Driver& driver, Arguments& arguments) {
  const std::string_view text = arguments.Rest("a text");
  if (!driver.engine().input().wantsKeyboard) throw Failure("no text field has the keyboard");
  driver.engine().input().Type(text);
  driver.Step();
  return {};
}

Json BackCommand(Driver& driver, Arguments&) {
  driver.engine().input().Back();
  driver.Step();
  return {};
}

template <bool paused>
Json PauseCommand(Driver& driver, Arguments&) {
  // The engine is told only of a change, so a second 'background' does not pause it again. The
  // Step runs either way, and while the game is in the background it passes time without running
  // the engine, unless runInBackground is set.
  if (driver.engine().isPaused() != paused) driver.engine().SetPaused(paused);
  driver.Step();
  return {};
}

}  // namespace

void AddInputCommands(Driver& driver) {
  driver.commands.insert({{"wait", WaitCommand},
                          {"until", UntilCommand},
                          {"tap", TapCommand},
                          {"press", PressCommand},
                          {"move", MoveCommand},
                          {"release", ReleaseCommand},
                          {"drag", DragCommand},
                          {"wheel", WheelCommand},
                          {"type", TypeCommand},
                          {"back", BackCommand},
                          {"background", PauseCommand<true>},
                          {"foreground", PauseCommand<false>}});
}

}  // namespace tb::driver
