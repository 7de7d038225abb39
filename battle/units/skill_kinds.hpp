// The two families of skills that strengthen heroes. Every other skill acts on enemies.
#pragma once

#include "common/tables/game_character.hpp"

namespace tb {

/// A timed buff that a hero earns by hitting.
constexpr bool IsSelfBuff(GameSkillType type) { return NameOf(type).starts_with("Self"); }
/// A lasting buff for a hero and those beside it on the board.
constexpr bool IsNearBuff(GameSkillType type) { return NameOf(type).starts_with("Near"); }

}  // namespace tb
