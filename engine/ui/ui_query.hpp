// Questions about the interface as the player sees it: what is there, and what would a finger reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace tb {

class Node;
class Widget;

/// What takes touches just now, for asking about many points at once. It is good until the scene changes.
class TouchMap {
 public:
  TouchMap();

  /// The topmost node that takes a touch at that screen point, or null.
  Node* At(Vec2 point) const;
  /// All of them, the topmost first.
  std::vector<Node*> AllAt(Vec2 point) const;

 private:
  struct Entry {
    const Widget* widget;
    std::optional<Rect> clip;

    bool Takes(Vec2 point) const;
  };

  /// The topmost first.
  std::vector<Entry> entries_;
};

/// Every node that takes a touch at that screen point, the topmost first.
std::vector<Node*> UiRaycastAll(Vec2 point);
/// The topmost of them, or null.
Node* UiRaycast(Vec2 point);
/// The node whose controls a touch on `hit` goes to: the nearest at or above it that has one. Null without.
Node* ControlNodeOf(Node& hit);

/// The box around the node's rectangle on the screen, also for a node on a world canvas.
Rect ScreenRectOf(const Node& node);
/// The part of that box that the screen and the clips leave. None for a node that is on no canvas, inactive,
/// faded out, scaled to nothing or wholly out of sight. Whether something covers it is not asked.
std::optional<Rect> VisibleRectOf(const Node& node);

/// What the node's own text or input field reads, without colour and size tags.
std::optional<std::string> TextOf(const Node& node);
/// "Class.Handler" for every action bound to the node's controls.
std::vector<std::string> HandlersOf(const Node& node);
/// Reports as problems the visible texts that leave their box or lack a glyph.
void ReportTextProblems();

}  // namespace tb
