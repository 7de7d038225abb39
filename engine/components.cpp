#include "engine/components.hpp"

#include "engine/assets/schema.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider.hpp"
#include "engine/scene/path.hpp"

namespace tb {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>("AudioSource");
  registry.Add<BezierPath>("BezierPath");
  registry.Add<Camera>("Camera");
  registry.Add<Collider>("Collider");
}

}  // namespace tb
