// The player's finger. Points are in screen space; each act runs the frames that it takes.
#pragma once

#include <string_view>

#include "tools/driver/driver.hpp"

namespace tb::driver {

/// Runs until a touch would reach the target and it has come to rest. Throws Failure with what is in the way.
Vec2 WaitToReach(Driver& driver, std::string_view target, float seconds = Driver::kPatience);

void Press(Driver& driver, Vec2 point);
/// Slides there over a few frames and rests, so that letting go flings nothing.
void MoveTo(Driver& driver, Vec2 point);
void Release(Driver& driver);

void Tap(Driver& driver, Vec2 point);
/// Taps the node if a touch would reach it just now, and answers whether it did.
bool TapIfReachable(Driver& driver, Node& node);
void Drag(Driver& driver, Vec2 from, Vec2 to);

}  // namespace tb::driver
