// Grades and an inventory, which the game has no use for yet.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/random.hpp"

namespace tb {

class GameGachaSystem {
 public:
  static GameGachaSystem& Instance() {
    static GameGachaSystem instance;
    return instance;
  }

  /// An index into `PERCENT`, drawn by those chances; -1 if they leave a gap.
  int GetCharacterGrade() const {
    const float draw = Random::Rules().Value();
    float sum = 0;
    // Walks the running sum until it reaches the draw. With the chances below, a draw of 0.7
    // passes 0.6 and stops at 0.99, giving 1; a draw of 0.995 gives 2.
    for (int grade = 0; grade < std::ssize(PERCENT); ++grade) {
      sum += PERCENT[grade];
      if (sum >= draw) return grade;
    }
    return -1;
  }

  // Public and not constant, so the chances can be changed on the shared instance, and the next
  // draw uses them.
  std::array<float, 3> PERCENT{0.6f, 0.39f, 0.01f};
};

struct InvenData {
  int index = 0;
  int id = 0;
};

class GameInventory {};

struct GameEnv {
  enum class ChararcterGrade { N, R, A, S };
  enum class CharacterSkillType {
    DamagePercent,
    AttackSpeedPercnet,
    SplashDamagePercnet,
    EliteDamagePercent,
    StackDamagePercnet,
    StackAttackSpeedPercent,
    MineralPercent,
    // Set apart from the others, which count up from 0 to 6. A new member placed between them
    // would shift the numbers after it.
    None = 9999
  };

  static constexpr std::string_view CSV_PATH = "_game/data-ally";
  static constexpr std::string_view PELVAN_INVENTORY_KEY = "_gameinven";
  static constexpr std::string_view PELVAN_EQUIPMENT_KEY = "_gameequip";
  static constexpr std::string_view CATEGORY_INVEN_SIZE = "_invenidxkey";
  static constexpr int CATEGORY_INVENTORY_CHARACTER = 0;
  static constexpr int CATEGORY_EQUIPMENT = 1;
  static constexpr int CATEGORY_CHARACTER_LEVEL = 2;
  // The currencies count from 0 again, so their numbers overlap with the categories above:
  // equipment and gold are both 1. A number alone does not tell which series it belongs to.
  static constexpr int CATEGORY_CURRENCY_ENERGY = 0;
  static constexpr int CATEGORY_CURRENCY_GOLD = 1;
  static constexpr int CATEGORY_CURRENCY_GEM = 2;
  static constexpr int INVENTORY_TAG = 0;
};

}  // namespace tb
