#pragma once

namespace tb {

class ComponentRegistry;

/// The components that every engine knows from its start.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace tb
