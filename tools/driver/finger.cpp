/*
 * Turns a player's touches into engine input and runs the frames in which the game answers.
 * WaitToReach finds a point worth touching. Press, MoveTo and Release then work on the engine's
 * one pointer, each going on from where the last left it, so a drag is those three in that order.
 */
#include "tools/driver/finger.hpp"

#include <fmt/core.h>

#include <utility>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/ui/ui_query.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

constexpr int kSlideFrames = 6;
constexpr int kRestFrames = 2;
/// Screen units a frame. A button that bobs counts as resting; a panel that slides in does not.
constexpr float kRestingSpeed = 8;

}  // namespace

// If time runs out while the target is reachable but still moving, its latest point is returned
// all the same. Only a target that cannot be reached at the last look throws.
Vec2 WaitToReach(Driver& driver, std::string_view target, float seconds) {
  Reach reach;
  const auto isResting = [&] {
    // The new reach replaces the old, which is compared with it. The first look has nothing to
    // compare, so at least one frame passes.
    const std::optional<Vec2> before = std::exchange(reach, ReachOf(driver, target)).point;
    return reach.point && before && glm::distance(*reach.point, *before) <= kRestingSpeed;
  };
  driver.WaitUntil(isResting, seconds);
  if (!reach.point) throw Failure(fmt::format("cannot touch {}: {}", target, reach.obstacle));
  return *reach.point;
}

void Press(Driver& driver, Vec2 point) {
  if (driver.engine().isPaused()) throw Failure("the game is in the background");
  driver.engine().input().Press(point);
  driver.Step();
}

void MoveTo(Driver& driver, Vec2 point) {
  const Vec2 from = driver.engine().input().pointer();
  for (int frame = 1; frame <= kSlideFrames; ++frame) {
    // Frame 3 of 6 lies halfway. Without the cast the division would be whole, and give 0 until
    // the last frame.
    driver.engine().input().Move(Lerp(from, point, static_cast<float>(frame) / kSlideFrames));
    driver.Step();
  }
  for (int frame = 0; frame < kRestFrames; ++frame) driver.Step();
}

void Release(Driver& driver) {
  Input& input = driver.engine().input();
  input.Release(input.pointer());
  driver.Step();
}

void Tap(Driver& driver, Vec2 point) {
  Press(driver, point);
  Release(driver);
}

bool TapIfReachable(Driver& driver, Node& node) {
  const std::optional<Rect> rect = VisibleRectOf(node);
  const std::optional<Vec2> point = rect ? ReachOf({&node, *rect}).point : std::nullopt;
  if (point) Tap(driver, *point);
  return point.has_value();
}

void Drag(Driver& driver, Vec2 from, Vec2 to) {
  Press(driver, from);
  MoveTo(driver, to);
  Release(driver);
}

}  // namespace tb::driver
