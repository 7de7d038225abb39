// What a widget draws with: shapes in its node's space go in, items of the draw list come out.
#pragma once

#include <array>
#include <span>

#include "engine/ui/draw_list.hpp"
#include "engine/ui/widget.hpp"

namespace tb {

/// A convex piece of a sprite: a quad, and what is left of it after a few straight cuts.
class Patch {
 public:
  struct Corner {
    Vec2 position{0};
    Vec2 uv{0};
    float alpha = 1;
  };

  /// `uv.min` belongs to `area.min`.
  explicit Patch(const Rect& area, const Rect& uv = {{0, 1}, {1, 0}});
  explicit Patch(const std::array<Corner, 4>& corners);

  /// The part on the side of the line through `point` that `normal` points to.
  Patch Cut(Vec2 point, Vec2 normal) const;
  Patch Within(const Rect& rect) const;

  std::span<Corner> corners() { return {corners_.data(), count_}; }
  std::span<const Corner> corners() const { return {corners_.data(), count_}; }

 private:
  Patch() = default;
  void Add(const Corner& corner);

  std::array<Corner, 12> corners_;
  std::size_t count_ = 0;
};

class Painter {
 public:
  Painter(DrawList& list, const Node& node, const Inherited& inherited);

  /// The look of the patches that follow.
  void Use(const MeshDraw& look, Color color);
  void Add(const Patch& patch);
  /// Its transform leads into the node's space.
  void Add(TextDraw text);
  void Add(WipeDraw wipe);

  static Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

 private:
  template <class Shape>
  void AddItem(const Shape& shape) {
    list_.items.push_back({shape, inherited_.clip, inherited_.gray});
  }

  DrawList& list_;
  const Node& node_;
  const Inherited& inherited_;
  Mat4 transform_{1};
  MeshDraw look_;
  Vec4 color_{1};
  bool meshIsOpen_ = false;
};

}  // namespace tb
