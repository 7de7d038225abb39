/*
 * Turns patches, texts and wipes into items of a draw list, applying the node's matrix and the
 * inherited motion and alpha on the way. `Use` sets the look and must precede the patches it is
 * meant for. Patches added in a row share one mesh item, whose vertex count grows with each; a new
 * look, a text or a wipe ends that item. Patches are cut as convex polygons, with texture
 * coordinates and alpha interpolated along the cut edges.
 */
#include "engine/ui/painter.hpp"

#include "engine/scene/node.hpp"

namespace tb {
namespace {

Mat4 PictureMatrix(const Node& node, const Inherited& inherited) {
  // The motion multiplies from the left, so it moves the node as already placed in the world.
  return inherited.motion ? *inherited.motion * node.worldMatrix() : node.worldMatrix();
}

}  // namespace

Patch::Patch(const Rect& area, const Rect& uv)
    : Patch({{{area.min, uv.min},
              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
              {area.max, uv.max},
              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}}) {}

Patch::Patch(const std::array<Corner, 4>& corners) {
  for (const Corner& corner : corners) Add(corner);
}

void Patch::Add(const Corner& corner) {
  // A straight cut adds at most one corner to a convex shape, so a quad cut four times by `Within`
  // has at most eight and stays below the limit.
  if (count_ < corners_.size()) corners_[count_++] = corner;
}

Patch Patch::Cut(Vec2 point, Vec2 normal) const {
  Patch kept;
  for (std::size_t i = 0; i < count_; ++i) {
    const Corner& from = corners_[i];
    const Corner& to = corners_[(i + 1) % count_];
    const float fromSide = glm::dot(from.position - point, normal);
    const float toSide = glm::dot(to.position - point, normal);
    if (fromSide >= 0) kept.Add(from);
    // Strictly negative, so a corner lying exactly on the line is kept once by the test above and
    // not added again as a crossing.
    if (fromSide * toSide < 0) {
      // The crossing as a share of the edge: distances of 3 and -1 give 3 / 4 = 0.75 of the way.
      const float t = fromSide / (fromSide - toSide);
      kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.alpha, to.alpha, t)});
    }
  }
  return kept;
}

Patch Patch::Within(const Rect& rect) const {
  // Each normal points into the rectangle, so the four cuts keep the inside.
  return Cut(rect.min, {1, 0}).Cut(rect.min, {0, 1}).Cut(rect.max, {-1, 0}).Cut(rect.max, {0, -1});
}

Painter::Painter(DrawList& list, const Node& node, const Inherited& inherited)
    : list_(list), node_(node), inherited_(inherited) {}

void Painter::Use(const MeshDraw& look, Color color) {
  transform_ = PictureMatrix(node_, inherited_);
  look_ = look;
  color_ = ToVec4(color.WithAlpha(color.a * inherited_.alpha));
  meshIsOpen_ = false;
}

void Painter::Add(const Patch& patch) {
  const auto corners = patch.corners();
  if (corners.size() < 3) return;
  if (!meshIsOpen_) {
    // The item is opened by the first patch rather than by `Use`, so a look that draws nothing
    // leaves no empty item behind.
    look_.firstVertex = list_.vertices.size();
    AddItem(look_);
    meshIsOpen_ = true;
  }
  const auto vertexOf = [&](const Patch::Corner& corner) {
    return UiVertex{transform_ * Vec4(corner.position, 0, 1), corner.uv,
                    color_ * Vec4(1, 1, 1, corner.alpha)};
  };
  // A fan around the first corner covers a convex shape: four corners give two triangles, or six
  // vertices.
  const UiVertex hub = vertexOf(corners[0]);
  UiVertex previous = vertexOf(corners[1]);
  for (const Patch::Corner& corner : corners.subspan(2)) {
    const UiVertex next = vertexOf(corner);
    list_.vertices.insert(list_.vertices.end(), {hub, previous, next});
    previous = next;
  }
  // Relies on the mesh still being the last item in the list, which is why adding a text or a wipe
  // closes it.
  std::get<MeshDraw>(list_.items.back().shape).vertexCount = list_.vertices.size() - look_.firstVertex;
}

void Painter::Add(TextDraw text) {
  text.transform = PictureMatrix(node_, inherited_) * text.transform;
  text.tint.a *= inherited_.alpha;
  AddItem(text);
  meshIsOpen_ = false;
}

void Painter::Add(WipeDraw wipe) {
  wipe.color.a *= inherited_.alpha;
  AddItem(wipe);
  meshIsOpen_ = false;
}

}  // namespace tb
