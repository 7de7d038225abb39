/*
 * Answers where nodes appear and what a touch reaches by asking Canvases, which walks a canvas's
 * widgets and tells what each inherits. TouchMap flattens the on-screen canvases into a list that
 * point queries search from the top, while the rectangle queries look up the inherited state of
 * one node. World canvases are covered by the rectangles and the text report, not by touches.
 */
#include "engine/ui/ui_query.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/input_field.hpp"

namespace tb {
namespace {

/// Fainter than this, nothing can be made out.
constexpr float kVisibleAlpha = 0.02f;

// On a screen canvas the world rectangle already is the screen rectangle, and without a main
// camera nothing can be projected. Otherwise two opposite corners are projected and then sorted,
// as the projection can swap them.
Rect ScreenRectOf(const Node& node, const Inherited& inherited) {
  const Camera* camera = Camera::Main();
  if (!camera || (inherited.canvas && !inherited.canvas->isWorldSpace())) return node.worldRect();
  const Mat4 toWorld = inherited.motion.value_or(Mat4(1)) * node.worldMatrix();
  const Vec2 a = camera->WorldToScreenPoint(toWorld * Vec4(node.rect().min, 0, 1));
  const Vec2 b = camera->WorldToScreenPoint(toWorld * Vec4(node.rect().max, 0, 1));
  return {glm::min(a, b), glm::max(a, b)};
}

void ReportProblemsOf(const Widget& widget, const Inherited&) {
  const auto* text = dynamic_cast<const Text*>(&widget);
  // Visibility is asked before the layout, so that hidden texts are not set into lines for
  // nothing.
  if (!text || text->text().empty() || !VisibleRectOf(text->node())) return;
  // Setting a text reports its missing glyphs.
  if (text->layout().overflows) {
    Problems::Report(fmt::format("text leaves its box: {} \"{}\"", text->node().path(), text->text()));
  }
}

}  // namespace

TouchMap::TouchMap() {
  for (const Canvas* canvas : Engine::Current().system<Canvases>().OnScreen()) {
    Canvases::Walk(*canvas, [&](const Widget& widget, const Inherited& inherited) {
      if (inherited.takesTouches) entries_.push_back({&widget, inherited.clip});
    });
  }
  // Walk goes from the bottom up, so the reversed list lets At stop at its first match.
  std::ranges::reverse(entries_);
}

bool TouchMap::Entry::Takes(Vec2 point) const {
  return (!clip || clip->Contains(point)) && widget->TakesTouchAt(point);
}

Node* TouchMap::At(Vec2 point) const {
  const auto top = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.Takes(point); });
  return top == entries_.end() ? nullptr : &top->widget->node();
}

std::vector<Node*> TouchMap::AllAt(Vec2 point) const {
  std::vector<Node*> hits;
  for (const Entry& entry : entries_) {
    // A node with several widgets has its entries side by side, so comparing with the last hit is
    // enough to list it once.
    const bool isListed = !hits.empty() && hits.back() == &entry.widget->node();
    if (!isListed && entry.Takes(point)) hits.push_back(&entry.widget->node());
  }
  return hits;
}

std::vector<Node*> UiRaycastAll(Vec2 point) { return TouchMap().AllAt(point); }

Node* UiRaycast(Vec2 point) { return TouchMap().At(point); }

Node* ControlNodeOf(Node& hit) {
  const Control* control = hit.TryGet<Control>();
  // Asks isLive and not isUsable: a live control that is not usable still claims the touch, which
  // then reaches none above it.
  if (control && control->isLive()) return &hit;
  return hit.parent() ? ControlNodeOf(*hit.parent()) : nullptr;
}

Rect ScreenRectOf(const Node& node) { return ScreenRectOf(node, Canvases::InheritedAt(node)); }

std::optional<Rect> VisibleRectOf(const Node& node) {
  if (!node.activeInHierarchy() || node.isDoomed()) return std::nullopt;
  const Inherited inherited = Canvases::InheritedAt(node);
  const Vec3 scale = node.worldScale();
  if (!inherited.canvas || inherited.alpha < kVisibleAlpha || scale.x == 0 || scale.y == 0)
    return std::nullopt;
  // Rectangles that do not meet are told further down by a max below a min; equal ones still count
  // as visible.
  Rect rect = ScreenRectOf(node, inherited).Intersection({Vec2(0), Screen::size()});
  if (inherited.clip) rect = rect.Intersection(*inherited.clip);
  // A node without a size is a point, and visible as one.
  if (rect.max.x < rect.min.x || rect.max.y < rect.min.y) return std::nullopt;
  return rect;
}

std::optional<std::string> TextOf(const Node& node) {
  // A field wins over a Text on the same node, and its text is returned with any tags left in.
  if (const auto* field = node.TryGet<InputField>()) return field->text();
  if (const auto* text = node.TryGet<Text>()) return StripTextTags(text->text());
  return std::nullopt;
}

std::vector<std::string> HandlersOf(const Node& node) {
  std::vector<std::string> names;
  for (const auto& component : node.components()) {
    const auto* control = dynamic_cast<const Control*>(component.get());
    if (!control) continue;
    for (const Action* action : control->actions()) {
      if (*action) names.push_back(action->name());
    }
  }
  return names;
}

void ReportTextProblems() {
  const Canvases& canvases = Engine::Current().system<Canvases>();
  for (const Canvas* canvas : canvases.InWorld()) Canvases::Walk(*canvas, ReportProblemsOf);
  for (const Canvas* canvas : canvases.OnScreen()) Canvases::Walk(*canvas, ReportProblemsOf);
}

}  // namespace tb
