// A component of the interface. It may be drawn, take touches, and affect everything below its node.
#pragma once

#include <optional>

#include "engine/core/enum_names.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace tb {

class Canvas;
class Painter;

/// What the widgets at and above a node do to it.
struct Inherited {
  const Canvas* canvas = nullptr;
  float alpha = 1;
  bool gray = false;
  bool takesTouches = true;
  std::optional<Rect> clip;
  /// Moves the picture in world space and leaves the nodes alone, so that it never fights a tween.
  std::optional<Mat4> motion;

  void ClipTo(const Rect& rect);
  /// Adds to `motion` a change that has `center` for its origin.
  void MoveAbout(Vec3 center, const Mat4& change);
};

class Widget : public Component {
 public:
  virtual void Affect(Inherited& /*inherited*/) const {}
  virtual void Draw(Painter& /*painter*/) const {}
  virtual bool TakesTouchAt(Vec2 /*screenPoint*/) const { return false; }

 protected:
  /// Whether the node's rectangle, grown by the margin, holds the point.
  bool Covers(Vec2 screenPoint, float margin = 0) const;
};

enum class Axis { Horizontal, Vertical };
constexpr auto EnumNames(Axis) { return Names("Horizontal", "Vertical"); }

}  // namespace tb
