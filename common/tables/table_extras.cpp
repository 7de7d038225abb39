// The tables' lookups that no screen or rule calls.
#include <algorithm>

#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_enemy_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "common/tables/random_pick.hpp"

namespace tb {
namespace {

/// A manager of its own, apart from the one that the application holds.
template <class Manager>
Manager& Shared() {
  // One object for each manager type, built at the first call and returned by each later one.
  static Manager manager;
  return manager;
}

}  // namespace

GameCharacterManager& GameCharacterManager::Instance() { return Shared<GameCharacterManager>(); }
GameEnemyManager& GameEnemyManager::Instance() { return Shared<GameEnemyManager>(); }
GameItemManager& GameItemManager::Instance() { return Shared<GameItemManager>(); }
GameStageManager& GameStageManager::Instance() { return Shared<GameStageManager>(); }

int GameCharacterManager::heroInitialDeckGet(int index) { return heroInitialDeck.at(index); }

bool GameCharacterManager::heroInitialDeckContains(int id) {
  // An id that the deck holds twice still gives true.
  return std::ranges::count(heroInitialDeck, id) > 0;
}

const GameEnemy* GameEnemyManager::GetNormalById(int id) const {
  // The projection reads the id through each stored pointer. The first match wins, and without one
  // the end test turns into null.
  const auto found = std::ranges::find(normalList, id, &GameEnemy::id);
  return found == normalList.end() ? nullptr : *found;
}

const GameEnemy* GameEnemyManager::GetRandomNormal(int wave) const {
  // Filtered in a copy, so the manager's own list stays whole. With wave 3, an enemy whose wave is
  // 3 stays a candidate and one whose wave is 4 drops out.
  auto candidates = normalList;
  std::erase_if(candidates, [&](const GameEnemy* enemy) { return enemy->wave > wave; });
  return PickOne(candidates, "GetRandomNormal");
}

const GameEnemy* GameEnemyManager::GetRandomBoss() const { return PickOne(bossList, "GetRandomBoss"); }

}  // namespace tb
