/*
 * Declares the call that adds the lobby's component types to a registry.
 */
#pragma once

namespace tb {

class ComponentRegistry;

void RegisterLobbyComponents(ComponentRegistry& registry);

}  // namespace tb
