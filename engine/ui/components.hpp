/*
 * Declares the one call that registers the interface's component types.
 */
#pragma once

namespace tb {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace tb
