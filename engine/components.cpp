/*
 * Adds the engine's component types to a registry under fixed names, with those of the user
 * interface added by `RegisterUiComponents`.
 */
#include "engine/components.hpp"

#include "engine/assets/schema.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider.hpp"
#include "engine/scene/path.hpp"
#include "engine/ui/components.hpp"
#include "engine/world/light.hpp"
#include "engine/world/model.hpp"
#include "engine/world/motion.hpp"
#include "engine/world/particle_system.hpp"

namespace tb {

// The names are written out, not derived from the types, so renaming a class leaves its registered
// name unchanged.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>("AudioSource");
  registry.Add<BezierPath>("BezierPath");
  registry.Add<Camera>("Camera");
  registry.Add<Collider>("Collider");
  RegisterUiComponents(registry);
  registry.Add<Light>("Light");
  registry.Add<Model>("Model");
  registry.Add<Motion>("Motion");
  registry.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace tb
