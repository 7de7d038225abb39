/*
 * Maps between world space and screen space for an orthographic camera, and remembers the main
 * one. A camera signs up in OnEnable by its node's tag, and a later one replaces it.
 */
#include "engine/scene/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"

namespace tb {
namespace {

struct MainCamera : System {
  Handle<Camera> camera;
};

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographicSize", &Camera::orthographicSize).Field("background", &Camera::background);
}

void Camera::OnEnable() {
  if (node().tag == "MainCamera") engine().system<MainCamera>().camera = this;
}

Camera* Camera::Main() {
  Camera* camera = engine().system<MainCamera>().camera.get();
  // A main camera that has been switched off counts as none; there is no return to an earlier one.
  return camera && camera->isLive() ? camera : nullptr;
}

Vec3 Camera::viewDirection() const { return -node().forward(); }

Mat4 Camera::viewMatrix() const { return glm::inverse(node().worldMatrix()); }

Mat4 Camera::projectionMatrix() const {
  const float halfWidth = orthographicSize * Screen::aspect();
  return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, -kDepth, kDepth);
}

// On a screen 1000 units high, a size of 5 gives 1000 / 10 = 100.
float Camera::ScreenUnitsPerWorldUnit() const { return Screen::height() / (2 * orthographicSize); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return {Vec2(node().ToLocal(world)) * ScreenUnitsPerWorldUnit() + Screen::size() * 0.5f, 0};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Starts kDepth behind the camera, so that the ray also meets what the projection shows there.
  return {node().ToWorld({(screen - Screen::size() * 0.5f) / ScreenUnitsPerWorldUnit(), kDepth}),
          viewDirection()};
}

}  // namespace tb
