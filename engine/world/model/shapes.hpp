// Gives each kind of primitive its geometry.
#pragma once

#include "engine/world/model/model_file.hpp"
#include "engine/world/model/solid.hpp"

namespace tb {

/// In the primitive's own space. `fineness` multiplies the number of sides of everything round.
Solid BuildSolid(const Primitive& primitive, float fineness);

}  // namespace tb
