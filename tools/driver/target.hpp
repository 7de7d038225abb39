// How a script names a place on the screen: the end of a node path ("SafeArea/top/wave"), "@Handler" or
// "@Class.Handler", "%Class", "tile:N", or "X,Y" in pixels from the top left. Only what is visible matches,
// and
// "#n" at the end takes match n in tree order, from 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace tb {
class Node;
}

namespace tb::driver {

class Driver;

/// What the confirm dialog says: a question, or a failure.
inline constexpr std::string_view kDialogMessage = "GameUIPopupConfirm/panel/message";

struct Match {
  Node* node = nullptr;  ///< Null for a bare point.
  Rect rect;             ///< In screen space; a single point for a node of the world.
};

std::vector<Match> FindMatches(Driver& driver, std::string_view target);
inline bool IsShown(Driver& driver, std::string_view target) { return !FindMatches(driver, target).empty(); }
/// Throws Failure when nothing matches.
Match FirstMatch(Driver& driver, std::string_view target);
/// Every visible node, in tree order.
std::vector<Match> VisibleNodes();

/// Where a finger would reach a match, or else what keeps it away.
struct Reach {
  std::optional<Vec2> point;
  std::string obstacle;
};

Reach ReachOf(const Match& match);
/// Of the first match that a finger would reach.
Reach ReachOf(Driver& driver, std::string_view target);

struct LiveControl {
  Node* node;
  Vec2 point;
};

/// Every control that a finger would reach just now, in tree order.
std::vector<LiveControl> LiveControls();

}  // namespace tb::driver
