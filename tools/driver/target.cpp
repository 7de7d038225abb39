/*
 * Finds what a target's text means on the screen and where a finger can touch it. FindMatches
 * reads the text as a pixel or as a filter over the active nodes, and gives each match with its
 * visible rectangle. ReachOn then tries points of that rectangle against a TouchMap, and
 * ObstacleAt says what, if anything, keeps a touch from the node. LiveControls runs the same check
 * over every visible control, without a target.
 */
#include "tools/driver/target.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/assets/schema.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/ui_query.hpp"
#include "tools/driver/driver.hpp"

namespace tb::driver {
namespace {

using NodeFilter = std::function<bool(const Node&)>;

/// Where a finger tries a rectangle, as shares of its sides.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.5f},
                            {0.1f, 0.1f}, {0.9f, 0.1f},  {0.1f, 0.9f},  {0.9f, 0.9f}};

bool IsOnCanvas(const Node& node) { return node.TryGetAbove<Canvas>() != nullptr; }

// A node off the canvas is reduced to the point where the main camera shows it, a rectangle
// without size, so all probes fall on the same spot. It counts as unseen when there is no camera,
// when it is inactive or when the point is off the screen.
std::optional<Rect> SeenRect(const Node& node) {
  if (IsOnCanvas(node)) return VisibleRectOf(node);
  const Camera* camera = Camera::Main();
  if (!camera || !node.activeInHierarchy()) return std::nullopt;
  const Vec2 point = camera->WorldToScreenPoint(node.position());
  if (!Rect{Vec2(0), Screen::size()}.Contains(point)) return std::nullopt;
  return Rect{point, point};
}

// Goes depth first, a parent before its children and siblings in order. This order decides which
// match is the first and what a number after # picks. An inactive node hides its whole subtree,
// but one that is merely unwanted or unseen does not.
void Collect(const Node& parent, const NodeFilter& wanted, std::vector<Match>& matches) {
  for (Node& node : parent.children()) {
    if (!node.activeSelf()) continue;
    if (wanted(node)) {
      if (const std::optional<Rect> rect = SeenRect(node)) matches.push_back({&node, *rect});
    }
    Collect(node, wanted, matches);
  }
}

std::vector<Match> VisibleNodesWhere(const NodeFilter& wanted) {
  std::vector<Match> matches;
  Collect(Engine::Current().scenes().root(), wanted, matches);
  return matches;
}

/// A name may be given without what follows it in brackets: "Item" for "Item(Clone)", "BuyClick" for
/// "BuyClick(2)".
bool IsCalled(std::string_view name, std::string_view wanted) {
  // The exact comparison comes first, so "BuyClick(2)" can still be asked for by its full name.
  return name == wanted || name.substr(0, name.find('(')) == wanted;
}

// Compares from the last name upwards, and the names must be direct parents: "Shop/Buy" needs a
// node Buy right under a Shop, wherever that Shop stands. Running out of parents before names is a
// mismatch.
bool PathEndsWith(const Node* node, const std::vector<std::string_view>& names) {
  for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->parent()) {
    if (!node || !IsCalled(node->name, *name)) return false;
  }
  return true;
}

bool HasHandler(const Node& node, std::string_view wanted) {
  return std::ranges::any_of(HandlersOf(node), [&](std::string_view handler) {
    // Either the full name or the part after the first dot will do: "PauseClick" finds
    // "GameUICore.PauseClick". Without a dot, npos + 1 wraps to 0 and the whole name is compared
    // again.
    return IsCalled(handler, wanted) || IsCalled(handler.substr(handler.find('.') + 1), wanted);
  });
}

// The first characters choose the kind: @ a handler, % a component, "tile:" a tile, anything else
// the end of a node path. The filters keep views into `target`, so its text must outlive them.
NodeFilter FilterFor(Driver& driver, std::string_view target) {
  constexpr std::string_view kTile = "tile:";
  if (target.starts_with('@')) return [=](const Node& node) { return HasHandler(node, target.substr(1)); };
  if (target.starts_with('%')) {
    const ComponentType* type = driver.engine().components().Find(target.substr(1));
    if (!type) throw Failure(fmt::format("there is no component called {}", target.substr(1)));
    return [=](const Node& node) {
      // Compares the exact type, so a component of a derived class does not match its base's name.
      return std::ranges::any_of(node.components(),
                                 [&](const auto& part) { return typeid(*part) == *type->type; });
    };
  }
  if (target.starts_with(kTile)) {
    const std::optional<int> index = ParseInt(target.substr(kTile.size()));
    // A bad index, or a driver without findTile, leaves this null. No node has that address, so
    // the target matches nothing and no error is thrown here.
    const Node* tile = index && driver.findTile ? driver.findTile(*index) : nullptr;
    return [=](const Node& node) { return &node == tile; };
  }
  return [names = Split(target, "/")](const Node& node) { return PathEndsWith(&node, names); };
}

// "270,480" is a point; text with another number of parts, or with a part that is no number, is
// left to be read as a node target.
std::optional<Vec2> ParsePoint(std::string_view target) {
  const auto parts = Split(target, ",");
  if (parts.size() != 2) return std::nullopt;
  const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

/// True for the panel that a label stands on, or the dim behind both.
bool LiesBehind(const Node& hit, const Node& node) {
  // Climbs from the node to the ancestor that is a sibling of the hit, then compares their places.
  // A panel at index 0 lies behind a label inside the sibling at index 1. Equal places mean that
  // the hit is itself that ancestor.
  for (const Node* branch = &node; branch; branch = branch->parent()) {
    if (branch->parent() == hit.parent()) return hit.siblingIndex() <= branch->siblingIndex();
  }
  return false;
}

/// Empty when a touch at the point would reach the node.
std::string ObstacleAt(const TouchMap& touches, Node& node, Vec2 point) {
  Node* hit = touches.At(point);
  const Control* own = node.TryGet<Control>();
  // Where nothing takes the touch, nothing covers a plain node either, so only a control counts as
  // unreachable.
  if (!hit) return own ? "it takes no touches" : "";

  Node* receiver = ControlNodeOf(*hit);
  // A control must receive the touch itself, so another control lying on top of it is an obstacle.
  // A plain node is content with a hit inside it or, on a canvas, on something behind it.
  const bool reached =
      own ? receiver == &node : hit->IsInside(node) || (IsOnCanvas(node) && LiesBehind(*hit, node));
  if (!reached) return hit->path() + " is in the way";
  // Also applies to a plain node: a label on a disabled button is not reachable.
  if (receiver && !receiver->Get<Control>().isUsable()) return receiver->path() + " is disabled";
  return {};
}

Reach ReachOn(const TouchMap& touches, const Match& match) {
  // A target given as a pixel has no node to check, so its point is taken as it is.
  if (!match.node) return {match.rect.center()};
  for (const Vec2 probe : kProbes) {
    // For a rectangle from (100, 200) with size (80, 40), the probe (0.25, 0.5) gives (120, 220).
    const Vec2 point = match.rect.min + probe * match.rect.size();
    if (ObstacleAt(touches, *match.node, point).empty()) return {point};
  }
  // With every probe blocked, the obstacle at the centre is the one reported.
  return {.obstacle = ObstacleAt(touches, *match.node, match.rect.center())};
}

}  // namespace

std::vector<Match> FindMatches(Driver& driver, std::string_view target) {
  if (const std::optional<Vec2> pixel = ParsePoint(target)) {
    const Vec2 point = driver.phone().ToScreen(*pixel);
    return {{nullptr, {point, point}}};
  }
  // Without a # the position is npos, and substr then keeps the whole target.
  const std::size_t hash = target.rfind('#');
  std::vector<Match> matches = VisibleNodesWhere(FilterFor(driver, target.substr(0, hash)));
  if (hash == std::string_view::npos) return matches;

  const int index = ParseInt(target.substr(hash + 1)).value_or(-1);
  if (index < 0) throw Failure(fmt::format("expected a number after the # of {}", target));
  // Counted from 0 in the order of Collect. A number past the end gives no match, so it reads as
  // not visible, while a negative one or no number at all throws above.
  return index < std::ssize(matches) ? std::vector{matches[index]} : std::vector<Match>{};
}

Match FirstMatch(Driver& driver, std::string_view target) {
  const std::vector<Match> matches = FindMatches(driver, target);
  if (matches.empty()) throw Failure(fmt::format("{} is not visible", target));
  return matches.front();
}

std::vector<Match> VisibleNodes() {
  return VisibleNodesWhere([](const Node&) { return true; });
}

Reach ReachOf(const Match& match) { return ReachOn(TouchMap(), match); }

std::vector<LiveControl> LiveControls() {
  // One map serves all the controls, since nothing in the scene changes during the loop.
  const TouchMap touches;
  std::vector<LiveControl> controls;
  for (const Match& match : VisibleNodesWhere([](const Node& node) { return node.TryGet<Control>(); })) {
    if (const Reach reach = ReachOn(touches, match); reach.point)
      controls.push_back({match.node, *reach.point});
  }
  return controls;
}

// Tries the matches in order and returns the first that can be touched, so a covered one does not
// hide a free one after it. If none can, the answer is the obstacle of the first match, or the
// text below when there was no match.
Reach ReachOf(Driver& driver, std::string_view target) {
  Reach first{.obstacle = "it is not visible"};
  const std::vector<Match> matches = FindMatches(driver, target);
  for (const Match& match : matches) {
    Reach reach = ReachOf(match);
    if (reach.point) return reach;
    if (&match == &matches.front()) first = std::move(reach);
  }
  return first;
}

}  // namespace tb::driver
