/*
 * Rebuilds the frame's draw list from the live canvases. BuildDrawList empties the list, then
 * AddCanvas walks each canvas, skips widgets that cannot show and lets the others draw through a
 * Painter on the list.
 */
#include "engine/ui/draw_list.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/painter.hpp"

namespace tb {
namespace {

/// Outlines, sparkles and swings reach this far beyond a node's rectangle.
constexpr float kOverhang = 60;

bool IsClippedAway(const Node& node, const Inherited& inherited) {
  if (!inherited.clip) return false;
  const Rect rect = node.worldRect();
  // With the overhang, a widget whose rectangle ends 50 units outside the clip is still drawn.
  return inherited.clip->Intersection({rect.min - kOverhang, rect.max + kOverhang}).isEmpty();
}

// Tests for an exact zero on the x or y axis; a tiny scale still draws.
bool IsScaledAway(const Node& node) {
  const Mat4& world = node.worldMatrix();
  return world[0] == Vec4(0) || world[1] == Vec4(0);
}

void AddCanvas(DrawList& list, const Canvas& canvas) {
  const auto first = static_cast<std::uint32_t>(list.items.size());
  Canvases::Walk(canvas, [&](const Widget& widget, const Inherited& inherited) {
    const Node& node = widget.node();
    if (inherited.alpha <= 0 || IsScaledAway(node) || IsClippedAway(node, inherited)) return;
    Painter painter(list, node, inherited);
    widget.Draw(painter);
  });
  // Whatever the walk appended belongs to this canvas: 12 items before and 15 after give first 12,
  // count 3.
  const auto count = static_cast<std::uint32_t>(list.items.size()) - first;
  if (count == 0) return;
  list.canvases.push_back({canvas.isWorldSpace(), canvas.sortOrder, canvas.node().position(), first, count});
}

}  // namespace

void BuildDrawList(DrawList& list) {
  list.canvases.clear();
  list.items.clear();
  list.vertices.clear();
  const Canvases& canvases = Engine::Current().system<Canvases>();
  for (const Canvas* canvas : canvases.InWorld()) AddCanvas(list, *canvas);
  for (const Canvas* canvas : canvases.OnScreen()) AddCanvas(list, *canvas);
}

}  // namespace tb
