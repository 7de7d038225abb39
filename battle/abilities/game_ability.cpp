/*
 * Turns one row of the ability table into a record and answers for its texts and numbers. Names
 * and descriptions are looked up by id when asked for, while the numbers are read once, both as
 * integers for the rules and as strings for the description.
 */
#include "battle/abilities/game_ability.hpp"

#include <fmt/core.h>

#include "common/game_common.hpp"
#include "common/tables/table_row.hpp"

namespace tb {
namespace {

constexpr int kValueColumns = 5;

}  // namespace

// Members are initialised in the order the struct declares them. `type` has to stay declared
// before `image`, whose path is built from it.
GameAbility::GameAbility(const TableRow& row)
    : id(row["id"].Int()),
      name(row["name"].Text()),
      code(row["name"].Enum<AbilityCode>()),
      type(row["type"].Text()),
      image(Sprite::Find("_game/Ability/" + type)),
      recommend(row["recommend"].Int()),
      stageReach(row["stageReach"].Int()) {
  for (int column = 0; column < kValueColumns; ++column) {
    // A blank cell adds nothing, so the two lists stay in step with each other.
    if (const std::optional<int> value = row[fmt::format("value{}", column)].IntIfAny()) {
      values.push_back(*value);
      valuesString.push_back(std::to_string(*value));
    }
  }
  // AgonyBonus divides by this value. Value gives 0 for a missing cell too, so a blank one is
  // refused as well.
  if (code == AbilityCode::AgonyOfDeath && Value(0) == 0) row["value0"].Fail("cannot be divided by");
}

std::string GameAbility::GetDisplayName() const {
  return GameCommon::GetString(fmt::format("core.ability.name.{}", id));
}

std::string GameAbility::GetDisplayDesc() const {
  return GameCommon::GetString(fmt::format("core.ability.desc.{}", id), valuesString);
}

int GameAbility::Value(int index) const {
  return index >= 0 && index < std::ssize(values) ? values[index] : 0;
}

}  // namespace tb
