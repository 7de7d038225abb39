/*
 * Keeps the ability table and turns the player's picks into effects on the running battle. An
 * offer is drawn from the table, a pick is stored as a pointer to its record, and from then on it
 * acts at once, at the start of a wave, or whenever a hero's percentages are asked for. Since
 * picks point into the table, it has to stay as loaded while they are held. InitGame must clear
 * them before the next battle.
 */
#include "battle/abilities/game_ability_manager.hpp"

#include <algorithm>

#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally_info.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/tables/random_pick.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

using enum AbilityCode;

constexpr int kOfferCount = 3;
constexpr float kUnchanged = 100;

/// What a set ability gives to a hero whose hands are full of one type of item.
int SetBonus(const GameAbility& ability, GameAbilityManager::HeldItems items, std::string_view type) {
  // The count has to equal Value(0) and also reach the hand's limit. The second test matters for
  // empty hands too, because all_of is true for no items.
  const bool isSet = std::ssize(items) == ability.Value(0) && items.size() >= AllyInfo::kItemsMax &&
                     std::ranges::all_of(items, [&](const GameItem* item) { return item->type == type; });
  return isSet ? ability.Value(1) : 0;
}

}  // namespace

GameAbilityManager& GameAbilityManager::Instance() {
  // Built without an application, so it serves the table, and its percentages stay at 100.
  static GameAbilityManager instance;
  return instance;
}

Task GameAbilityManager::InitAbilityManager(TableCallback callback) {
  // The loader's function keeps `this`, so the manager has to outlive the returned task.
  return LoadTable(
      "data-ability.csv", [this](const TableRows& rows) { abilityList.Rebuild(rows); }, std::move(callback));
}

const GameAbility* GameAbilityManager::GetByCode(AbilityCode code) const {
  const auto found = std::ranges::find(abilityList, code, &GameAbility::code);
  return found == abilityList.end() ? nullptr : &*found;
}

void GameAbilityManager::InitGame() {
  abilityListGot.clear();
  WarmUpWaveCount = 0;
  ReviveFromDeath = false;
}

std::vector<const GameAbility*> GameAbilityManager::GetThreeRandomAbilitys() const {
  const int stage = gameManager->player().StageCurrentGet();
  std::vector<const GameAbility*> candidates;
  for (const GameAbility& ability : abilityList) {
    // Picks are recognised by address, not by id. On stage 3 an ability with stageReach 4 is left
    // out.
    if (ability.stageReach <= stage && std::ranges::count(abilityListGot, &ability) == 0) {
      candidates.push_back(&ability);
    }
  }
  return PickDistinct(std::move(candidates), kOfferCount, "Ability offers");
}

void GameAbilityManager::SelectAbility(const GameAbility& ability) {
  // Stores the address of the argument: pass a record of abilityList, since a copy would be
  // offered again and could dangle.
  abilityListGot.push_back(&ability);
  // Value(0) is the amount at the moment of the pick. The two Pickpockets use Value(1) for the
  // later waves. Abilities without a branch here act elsewhere.
  const int amount = ability.Value(0);
  if (ability.code == Pickpocket1) {
    gameCore().RubyUpdate(amount, true, false);
  } else if (ability.code == Pickpocket2) {
    gameCore().EmeraldUpdate(amount, false);
  } else if (ability.code == FreeReroll) {
    Log::Info("FreeReroll {}", amount);
    gameCore().merchant->SetRefreshFree(amount);
  }
}

Task GameAbilityManager::AbilityWaveStart() {
  // By position: with the merchant closed first, an ability can still be picked while this runs.
  for (std::size_t i = 0; i < abilityListGot.size(); ++i) {
    // Refers to the table's record, not to the slot in the list, so a pick that makes the list
    // grow does not invalidate it.
    const GameAbility& ability = *abilityListGot[i];
    GameUICore& core = gameCore();
    switch (ability.code) {
      case WarmUp:
        ++WarmUpWaveCount;
        // Goes on with the loop, not just the switch: an ability with nothing to show skips the
        // pause below.
        continue;
      case EurekaMoment:
        // Draws as for a normal offer of this wave but uses the first item only. An empty draw
        // creates nothing.
        if (const auto items = gameManager->itemManager().GetThreeRandomItems(core.wave); !items.empty()) {
          core.gameWorld->ItemCreate(*items.front());
        }
        break;
      case LoanShark:
        // A percentage of the rubies held now, with the fraction cut off: 255 rubies at 10 percent
        // make 25.
        core.RubyUpdate(static_cast<int>(static_cast<float>(core.ruby * ability.Value(0)) * 0.01f), true,
                        true);
        break;
      case Pickpocket1:
        core.RubyUpdate(ability.Value(1), true, true);
        break;
      case Pickpocket2:
        core.EmeraldUpdate(ability.Value(1), true);
        break;
      default:
        continue;
    }
    // Sets the visible effects half a second apart. The player may pick or spend during this wait,
    // so the loop reads the list and the screen afresh each time round.
    co_await YieldCache::WaitForSeconds(0.5f);
  }
}

int GameAbilityManager::AbilityValueGet(AbilityCode code, int index) const {
  const GameAbility* ability = Chosen(code);
  // 0 may also be a picked ability's own value. Ask IsAbilityGot where the difference matters.
  return ability ? ability->Value(index) : 0;
}

template <class Bonus>
float GameAbilityManager::Percent(Bonus bonus) const {
  // There may be no application, or no battle screen outside the game scene. The bonus functions
  // run only past these checks, which is why AgonyBonus can use gameCore() without its own.
  const GameUICore* core = gameManager ? gameManager->battleScreen() : nullptr;
  float percent = kUnchanged;
  if (core && core->IsShow()) {
    // Bonuses add up and do not compound: 20 and 30 give 150, not 156.
    for (const GameAbility* ability : abilityListGot) percent += bonus(*ability);
  }
  return percent;
}

float GameAbilityManager::AbilityAttackPowerMultiplier(HeldItems items) const {
  return Percent([&](const GameAbility& ability) -> float {
    switch (ability.code) {
      case WarmUp:
        // The count rises at each wave start after the pick. With values 10 and 5, the third such
        // wave gives 10 + 3 * 5 = 25.
        return ability.Value(0) + WarmUpWaveCount * ability.Value(1);
      case SuperBeneficialEffect:
        return ability.Value(0);
      case NoPossessions:
        return items.empty() ? ability.Value(0) : 0;
      case AgonyOfDeath:
        return AgonyBonus(ability);
      case ThreeSwordStyle:
        return SetBonus(ability, items, "Sword");
      case ArcherKing:
        return SetBonus(ability, items, "Bow");
      default:
        return 0;
    }
  });
}

float GameAbilityManager::AbilityAttackSpeedMultiplier(HeldItems items) const {
  return Percent([&](const GameAbility& ability) -> float {
    // The same Value(0) that attack power gets. ArcherKing's set likewise counts for both power
    // and speed.
    if (ability.code == SuperBeneficialEffect) return ability.Value(0);
    return ability.code == ArcherKing ? SetBonus(ability, items, "Bow") : 0;
  });
}

float GameAbilityManager::AbilitySkillPowerMultiplier(HeldItems items) const {
  return Percent([&](const GameAbility& ability) -> float {
    return ability.code == MagicStaff ? SetBonus(ability, items, "Staff") : 0;
  });
}

float GameAbilityManager::AbilityCriticalDamageMultiplier() const {
  // Takes no items, because the one ability that matters here depends on the base's health alone.
  return Percent(
      [&](const GameAbility& ability) { return ability.code == AgonyOfDeath ? AgonyBonus(ability) : 0; });
}

float GameAbilityManager::AgonyBonus(const GameAbility& ability) const {
  const float percentLost = 100 - gameCore().hp / gameCore().hpMax * 100;
  // Proportional, without steps: with values 10 and 5, a loss of 40 percent gives 20 and one of 35
  // gives 17.5. The GameAbility constructor refuses a zero divisor.
  return percentLost / static_cast<float>(ability.Value(0)) * static_cast<float>(ability.Value(1));
}

const GameAbility* GameAbilityManager::Chosen(AbilityCode code) const {
  const auto found = std::ranges::find(abilityListGot, code, &GameAbility::code);
  return found == abilityListGot.end() ? nullptr : *found;
}

// Checks neither pointer, so it may be called only while a battle screen exists.
GameUICore& GameAbilityManager::gameCore() const { return *gameManager->battleScreen(); }

}  // namespace tb
