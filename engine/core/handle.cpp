/*
 * Throws the SceneError that reports the use of an empty handle.
 */
#include "engine/core/handle.hpp"

namespace tb {

void ThrowEmptyHandle() { throw SceneError("an empty handle was used"); }

}  // namespace tb
