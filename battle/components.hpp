#pragma once

namespace tb {

class ComponentRegistry;

/// The components that the battle's templates name.
void RegisterBattleComponents(ComponentRegistry& registry);

}  // namespace tb
