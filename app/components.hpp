#pragma once

namespace tb {

class ComponentRegistry;

/// Every component of the game, of this layer and of those below it.
void RegisterGameComponents(ComponentRegistry& registry);

}  // namespace tb
