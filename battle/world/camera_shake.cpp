#include "battle/world/camera_shake.hpp"

#include "engine/assets/schema.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/tween.hpp"

namespace tb {
namespace {

/// World units that the camera strays at strength factor 1. Every critical hit shakes it, so it is slight.
constexpr float kAmplitude = 0.1f;
constexpr float kFrequency = 10;

}  // namespace

void CameraShake::Describe(Schema<CameraShake>& schema) { schema.Field("_time", &CameraShake::_time); }

Signal<>& CameraShake::Shake() {
  static Signal<> shake;
  return shake;
}

void CameraShake::Invoke() { Shake().Emit(); }

void CameraShake::OnEnable() {
  Shake().Connect(*this, [this] { ShakeCamera(); });
}

void CameraShake::OnDisable() { Shake().Disconnect(*this); }

void CameraShake::ShakeCamera() {
  Camera* camera = Camera::Main();
  if (_isShaking || !camera) return;
  _isShaking = true;
  tween::Complete(camera->node());
  tween::Shake(camera->node(), kAmplitude, _time, kFrequency).OnKill([self = Handle<CameraShake>(this)] {
    if (self) self->_isShaking = false;
  });
}

}  // namespace tb
