/*
 * Lists the enabled canvases from back to front and walks the widgets of one, telling the visitor
 * what each inherits. That is worked out from the root down, so the widgets of a node's ancestors
 * act on it before its own do.
 */
#include "engine/ui/canvases.hpp"

#include <algorithm>
#include <tuple>

#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"

namespace tb {
namespace {

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
  for (const auto& component : node.components()) {
    if (!component->isLive()) continue;
    if (const auto* widget = dynamic_cast<const Widget*>(component.get())) visit(*widget);
  }
}

void ApplyWidgets(const Node& node, Inherited& inherited) {
  ForEachWidget(node, [&](const Widget& widget) { widget.Affect(inherited); });
}

void WalkBranch(const Node& node, const Inherited& inherited, const Canvases::Visitor& visit) {
  ForEachWidget(node, [&](const Widget& widget) { visit(widget, inherited); });
  for (const Node& child : node.children()) {
    if (!child.activeSelf()) continue;
    // A copy for each child, so that siblings do not affect one another.
    Inherited below = inherited;
    ApplyWidgets(child, below);
    // A child with a live canvas of its own has replaced the pointer; its branch is left to the
    // walk of that canvas.
    if (below.canvas == inherited.canvas) WalkBranch(child, below, visit);
  }
}

}  // namespace

Inherited Canvases::InheritedAt(const Node& node) {
  Inherited inherited = node.parent() ? InheritedAt(*node.parent()) : Inherited{};
  ApplyWidgets(node, inherited);
  return inherited;
}

void Canvases::Walk(const Canvas& canvas, const Visitor& visit) {
  WalkBranch(canvas.node(), InheritedAt(canvas.node()), visit);
}

void Canvases::Add(Canvas& canvas) { live_.emplace_back(canvas); }

void Canvases::Remove(const Canvas& canvas) {
  // Also clears out handles whose canvas is gone.
  std::erase_if(live_, [&](const Handle<Canvas>& entry) { return !entry || entry.get() == &canvas; });
}

std::vector<const Canvas*> Canvases::OnScreen() const { return Sorted(false, Vec3(0)); }

std::vector<const Canvas*> Canvases::InWorld() const {
  const Camera* camera = Camera::Main();
  return camera ? Sorted(true, camera->viewDirection()) : std::vector<const Canvas*>();
}

std::vector<const Canvas*> Canvases::Sorted(bool worldSpace, Vec3 viewDirection) const {
  std::vector<const Canvas*> canvases;
  for (const Handle<Canvas>& canvas : live_) {
    if (canvas && canvas->isWorldSpace() == worldSpace) canvases.push_back(canvas.get());
  }
  std::ranges::sort(canvases, {}, [&](const Canvas* canvas) {
    // Depth along the view, negated: a depth of 10 gives -10 and sorts before a depth of 3, so
    // nearer canvases come later. On screen the direction is zero, which makes these equal and
    // leaves ties in order to the serial.
    const float nearness = -glm::dot(canvas->node().position(), viewDirection);
    return std::tuple(canvas->sortOrder, nearness, canvas->serial_);
  });
  return canvases;
}

}  // namespace tb
