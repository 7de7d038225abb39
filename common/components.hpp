#pragma once

namespace tb {

class ComponentRegistry;

/// The sound manager and the widgets that screens share.
void RegisterCommonComponents(ComponentRegistry& registry);

}  // namespace tb
