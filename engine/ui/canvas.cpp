/*
 * Places canvases and passes settings down their branches. A canvas gets its number when it wakes
 * and joins the shared list while it is enabled; a screen canvas also follows the screen's size.
 * The Affect methods change what the nodes below inherit.
 */
#include "engine/ui/canvas.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/schema.hpp"
#include "engine/scene/camera.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/touch_router.hpp"

namespace tb {

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("order", &Canvas::sortOrder)
      .Field("world", &Canvas::worldSpace_)
      .Field("faceCamera", &Canvas::facesCamera_);
}

void Canvas::Awake() {
  engine().system<Canvases>().Number(*this);
  if (worldSpace_) return;
  // Touches are routed from the moment there is something to touch.
  engine().system<TouchRouter>();
  PinToScreen();
  engine().resized.Connect(*this, [this] { PinToScreen(); });
}

void Canvas::OnEnable() {
  if (!worldSpace_) PinToScreen();
  engine().system<Canvases>().Add(*this);
}

void Canvas::OnDisable() { engine().system<Canvases>().Remove(*this); }

void Canvas::PinToScreen() {
  if (node().parent()->TryGetAbove<Canvas>()) return;
  node().SetSize(Screen::size());
  // Puts the pivot where the rectangle begins at the origin: a pivot of 0.5 goes to half the
  // screen's size.
  node().SetPosition(Vec3(Screen::size() * node().pivot(), 0));
}

void Canvas::Affect(Inherited& inherited) const {
  inherited.canvas = this;
  // A canvas inside a clipped branch is not clipped by it.
  inherited.clip.reset();
  if (!worldSpace_ || !facesCamera_) return;
  if (const Camera* camera = Camera::Main()) {
    inherited.motion.reset();
    // Undoes the node's own rotation, then applies the camera's.
    inherited.MoveAbout(node().position(),
                        glm::mat4_cast(camera->node().rotation() * glm::inverse(node().rotation())));
  }
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::alpha).Field("touch", &CanvasGroup::blocksTouches);
}

void CanvasGroup::Affect(Inherited& inherited) const {
  // Nested groups multiply: 0.5 within 0.5 gives 0.25.
  inherited.alpha *= glm::clamp(alpha, 0.f, 1.f);
  inherited.takesTouches &= blocksTouches;
}

void Clip::Affect(Inherited& inherited) const { inherited.ClipTo(node().worldRect()); }

void SafeArea::Awake() {
  Fit();
  engine().resized.Connect(*this, [this] { Fit(); });
}

void SafeArea::Fit() {
  const Rect area = Screen::safeArea();
  // Anchors are shares of the parent: an area from 100 to 1900 of 2000 gives 0.05 and 0.95.
  node().SetAnchors(area.min / Screen::size(), area.max / Screen::size());
  node().SetSizeDelta(Vec2(0));
  node().SetAnchoredPosition(Vec2(0));
}

}  // namespace tb
