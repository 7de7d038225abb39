/*
 * Combines clips and motions on the way down to a node, and tests points against a widget's
 * rectangle.
 */
#include "engine/ui/widget.hpp"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace tb {

void Inherited::ClipTo(const Rect& rect) {
  if (canvas && !canvas->isWorldSpace()) clip = clip ? clip->Intersection(rect) : rect;
}

void Inherited::MoveAbout(Vec3 center, const Mat4& change) {
  // Read from the right: center goes to the origin, the change applies, center goes back, and the
  // earlier motion follows.
  motion = glm::translate(glm::translate(motion.value_or(Mat4(1)), center) * change, -center);
}

bool Widget::Covers(Vec2 screenPoint, float margin) const {
  // Asked before the margin is added, which would give an empty rectangle an area.
  if (node().worldRect().isEmpty()) return false;
  const Rect rect = node().rect();
  return Rect{rect.min - margin, rect.max + margin}.Contains(node().ToLocal(Vec3(screenPoint, 0)));
}

}  // namespace tb
