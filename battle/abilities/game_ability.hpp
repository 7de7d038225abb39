// An ability: a boon picked from three cards, every eighth wave. It is lost when the battle ends.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/enum_names.hpp"

namespace tb {

class TableRow;

enum class AbilityCode {
  WarmUp,
  SuperBeneficialEffect,
  RerollDiscount,
  FreeReroll,
  NoPossessions,
  AgonyOfDeath,
  RevivalFromDeath,
  ThreeSwordStyle,
  ArcherKing,
  MagicStaff,
  EurekaMoment,
  LoanShark,
  Extortion1,
  Extortion2,
  Pickpocket1,
  Pickpocket2
};
constexpr auto EnumNames(AbilityCode) {
  return Names("WarmUp", "SuperBeneficialEffect", "RerollDiscount", "FreeReroll", "NoPossessions",
               "AgonyOfDeath", "RevivalFromDeath", "ThreeSwordStyle", "ArcherKing", "MagicStaff",
               "EurekaMoment", "LoanShark", "Extortion1", "Extortion2", "Pickpocket1", "Pickpocket2");
}

struct GameAbility {
  GameAbility() = default;
  explicit GameAbility(const TableRow& row);

  std::string GetDisplayName() const;
  std::string GetDisplayDesc() const;
  /// 0 beyond the values that the row has.
  int Value(int index) const;

  int id = 0;
  std::string name;
  AbilityCode code{};
  std::string type;  ///< Names its picture.
  std::vector<int> values;
  std::vector<std::string> valuesString;
  Sprite image;
  int recommend = 0;   ///< Of three offers, the highest is marked.
  int stageReach = 0;  ///< The first stage on which it is offered.
};

}  // namespace tb
