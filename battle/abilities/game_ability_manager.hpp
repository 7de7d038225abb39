// The ability table, and the abilities that the player has picked in the running battle.
#pragma once

#include <span>
#include <vector>

#include "battle/abilities/game_ability.hpp"
#include "common/tables/table_loader.hpp"
#include "common/tables/table_records.hpp"

namespace tb {

class BattleApp;
class GameUICore;
struct GameItem;

class GameAbilityManager {
 public:
  using HeldItems = std::span<const GameItem* const>;

  /// Without an application there is never a battle: only the table works.
  explicit GameAbilityManager(BattleApp* gameManager = nullptr) : gameManager(gameManager) {}
  static GameAbilityManager& Instance();

  Task InitAbilityManager(TableCallback callback);
  const GameAbility* GetById(int id) const { return abilityList.Find(id); }
  const GameAbility* GetByCode(AbilityCode code) const;
  int AbilityListCount() const { return abilityList.size(); }

  /// Forgets the last battle.
  void InitGame();
  /// Three different offers, or as many as are left.
  std::vector<const GameAbility*> GetThreeRandomAbilitys() const;
  void SelectAbility(const GameAbility& ability);
  /// The effects that come with every wave, one after another.
  Task AbilityWaveStart();

  bool IsAbilityGot(AbilityCode code) const { return Chosen(code) != nullptr; }
  /// 0 for an ability that was not picked.
  int AbilityValueGet(AbilityCode code, int index) const;

  // Percentages for a hero that holds these items. 100 changes nothing, and is the answer outside a battle.
  float AbilityAttackPowerMultiplier(HeldItems items) const;
  float AbilityAttackSpeedMultiplier(HeldItems items) const;
  float AbilitySkillPowerMultiplier(HeldItems items) const;
  float AbilityCriticalDamageMultiplier() const;

  TableRecords<GameAbility> abilityList;
  /// In the order picked.
  std::vector<const GameAbility*> abilityListGot;
  int WarmUpWaveCount = 0;
  /// The base's one revival is spent.
  bool ReviveFromDeath = false;

 private:
  const GameAbility* Chosen(AbilityCode code) const;
  GameUICore& gameCore() const;
  template <class Bonus>
  float Percent(Bonus bonus) const;
  float AgonyBonus(const GameAbility& ability) const;

  BattleApp* gameManager;
};

}  // namespace tb
