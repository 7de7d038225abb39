/*
 * Turns the rows of the hero table into records and portraits kept at matching positions, then
 * answers queries by filtering the records. Lock state and deck membership are not stored here but
 * asked of the roster at each query, so InitCharacterManager must have set it before a list or a
 * draw is wanted. A card reward goes from its name to a quality, then to a draw of one hero, whose
 * id comes back.
 */
#include "common/tables/game_character_manager.hpp"

#include <algorithm>

#include "common/tables/random_pick.hpp"

namespace tb {
namespace {

constexpr std::string_view kCardPrefix = "Card";

}  // namespace

Task GameCharacterManager::InitCharacterManager(const HeroRoster& roster, TableCallback callback) {
  gameManager = &roster;
  return LoadTable(
      "data-ally.csv", [this](const TableRows& rows) { Build(rows); }, std::move(callback));
}

void GameCharacterManager::Build(const TableRows& rows) {
  // The player's levels and cards live in these records, so a second load must not wipe them.
  const auto earlier = unitList.Where([](const GameCharacter&) { return true; });
  unitList.Clear();
  heroImages.clear();
  for (const TableRow& row : rows) {
    GameCharacter hero(row);
    // Ids must run 0, 1, 2 and so on without a gap, because the id is also the index into
    // heroImages: the third row must have id 2.
    if (hero.id != unitList.size() || !EnumFromInt<Hero>(hero.id))
      row["id"].Fail("is not the next hero's id");
    if (hero.id < std::ssize(earlier)) {
      hero.level = earlier[hero.id]->level;
      hero.card = earlier[hero.id]->card;
    }
    heroImages.push_back(Sprite::Load("_game/Ally/image" + std::to_string(hero.id)));
    unitList.Add(std::move(hero));
  }
}

Sprite GameCharacterManager::HeroImageGet(int id) const {
  return id >= 0 && id < std::ssize(heroImages) ? heroImages[id] : Sprite();
}

bool GameCharacterManager::IsLocked(const GameCharacter& hero) const {
  return gameManager->HeroLevelStatusGet(hero) == HeroLevelStatus::Locked;
}

std::vector<GameCharacter*> GameCharacterManager::UnlockedList() {
  return unitList.Where(
      [&](const GameCharacter& hero) { return !IsLocked(hero) && !gameManager->HeroSlotContains(hero.id); });
}

std::vector<GameCharacter*> GameCharacterManager::LockedList() {
  return unitList.Where([&](const GameCharacter& hero) { return IsLocked(hero); });
}

std::vector<GameCharacter*> GameCharacterManager::SummonRandom(GameQuality quality, int number) {
  // The deck is not looked at, so unlike UnlockedList this can give a hero who is already in it.
  auto isCandidate = [&](const GameCharacter& hero) { return hero.quality == quality && !IsLocked(hero); };
  return PickDistinct(unitList.Where(isCandidate), number, "SummonRandom");
}

int GameCharacterManager::SummonRandomHeroIndex(Rewards reward) {
  const std::string_view name = NameOf(reward);
  if (!name.starts_with(kCardPrefix)) return -1;
  const auto quality = ParseEnum<GameQuality>(name.substr(kCardPrefix.size()));
  // The prefix alone is not enough: what follows it must be the name of a quality.
  if (!quality) return -1;
  const auto heroes = SummonRandom(*quality, 1);
  return heroes.empty() ? -1 : heroes.front()->id;
}

}  // namespace tb
