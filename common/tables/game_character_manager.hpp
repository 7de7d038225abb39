// The hero table: every hero by id, by unlock state, and drawn at random for chests and card rewards.
#pragma once

#include <array>
#include <vector>

#include "common/tables/game_character.hpp"
#include "common/tables/table_loader.hpp"
#include "common/tables/table_records.hpp"
#include "engine/assets/sprite.hpp"

namespace tb {

/// What the hero table needs to know of the player.
class HeroRoster {
 public:
  virtual HeroLevelStatus HeroLevelStatusGet(const GameCharacter& hero) const = 0;
  virtual bool HeroSlotContains(int id) const = 0;

 protected:
  ~HeroRoster() = default;
};

class GameCharacterManager {
 public:
  static constexpr std::array heroInitialDeck{0, 1, 2, 3, 5, 6};

  static GameCharacterManager& Instance();

  /// The roster must outlive the table.
  Task InitCharacterManager(const HeroRoster& roster, TableCallback callback);

  GameCharacter* FindCharacterById(int id) { return unitList.Find(id); }
  const GameCharacter* FindCharacterById(int id) const { return unitList.Find(id); }
  int GetCharacterCount() const { return unitList.size(); }
  /// Empty for a hero without a portrait.
  Sprite HeroImageGet(int id) const;

  /// The number of slots in the deck.
  static constexpr int HeroSlotCount() { return static_cast<int>(heroInitialDeck.size()); }
  static int heroInitialDeckGet(int index);
  static bool heroInitialDeckContains(int id);

  /// The heroes that are not locked and not in the deck.
  std::vector<GameCharacter*> UnlockedList();
  std::vector<GameCharacter*> LockedList();

  /// Draws up to `number` different heroes of one quality, passing over the locked ones.
  std::vector<GameCharacter*> SummonRandom(GameQuality quality, int number);
  /// Who receives a "Card" + quality reward; -1 for any other reward, or when nobody can.
  int SummonRandomHeroIndex(Rewards reward);
  std::array<GameCharacter*, 3> GetThreeRandomCharacters() const { return {}; }

  const HeroRoster* gameManager = nullptr;
  TableRecords<GameCharacter> unitList;  ///< A hero's position is its id.
  std::vector<Sprite> heroImages;

 private:
  void Build(const TableRows& rows);
  bool IsLocked(const GameCharacter& hero) const;
};

}  // namespace tb
