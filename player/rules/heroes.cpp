// Owning heroes, raising their levels with cards and gold, and the deck of six.
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "common/game_common.hpp"
#include "common/tables/game_character_manager.hpp"
#include "engine/core/random.hpp"
#include "player/player_app.hpp"
#include "player/player_data_manager.hpp"
#include "player/rules/goal_list.hpp"

namespace tb {
namespace {

// Indexed by the level that a hero has now, so entry 4 of a cost table is the price of going from
// level 4 to 5.
template <class T>
using ByLevel = std::array<T, GameCommon::GAME_UI_HERO_MAX_LEVEL>;

/// The cards that the next level takes, by quality.
constexpr std::array<ByLevel<int>, 4> heroLevelCard{{
    {3, 5, 10, 20, 50, 100, 200, 400, 800, 1000, 1500, 3000, 5000, 8000, 12000},
    {0, 0, 3, 5, 10, 20, 50, 100, 200, 400, 800, 1000, 1500, 3000, 5000},
    {0, 0, 0, 0, 3, 5, 10, 20, 50, 100, 200, 400, 800, 1000, 1500},
    {0, 0, 0, 0, 0, 0, 3, 5, 10, 20, 50, 100, 200, 400, 800},
}};
constexpr ByLevel<int> heroLevelGold{0,     100,   200,   500,   1000,  2000,   4000,  7000,
                                     10000, 14000, 23000, 35000, 75000, 100000, 120000};
/// What each level above the first adds to a hero's attack, as a share of its base.
constexpr ByLevel<float> heroLevelAttackPowerMultiplier{
    0.29f, 0.32f, 0.24f, 0.43f, 0.32f, 0.26f, 0.21f, 0.24f, 0.17f, 0.21f, 0.24f, 0.14f, 0.17f, 0.12f, 0.15f};

/// Each quality enters the game this many levels above the one below it.
constexpr int kLevelsPerQuality = 2;

// A level outside the table costs 0, which makes a hero at the top look free.
// HeroLevelUpIsPossible therefore tests HeroLevelIsMax as well as the prices.
int CostAt(const ByLevel<int>& costs, int level) { return HasIndex(costs, level) ? costs[level] : 0; }

}  // namespace

// The entry level is twice the quality's value. For quality 2 it is 4: level 3 is Locked, 4 is
// Unlocked and 5 is Normal. A reach of 0 sets no stage condition; any other keeps the hero Locked
// until that stage, whatever its level.
HeroLevelStatus PlayerDataManager::HeroLevelStatusGet(const GameCharacter& hero) const {
  const int entryLevel = kLevelsPerQuality * static_cast<int>(hero.quality);
  if (hero.level < entryLevel || (hero.reach != 0 && StageGet() < hero.reach)) return HeroLevelStatus::Locked;
  return hero.level == entryLevel ? HeroLevelStatus::Unlocked : HeroLevelStatus::Normal;
}

bool PlayerDataManager::HeroLevelIsMax(const GameCharacter& hero) {
  return hero.level >= GameCommon::GAME_UI_HERO_MAX_LEVEL;
}

// Quality picks the row and level the column: at level 4, quality 0 needs 50 cards and quality 1
// needs 10.
int PlayerDataManager::HeroLevelCard(const GameCharacter& hero) {
  return CostAt(heroLevelCard.at(static_cast<int>(hero.quality)), hero.level);
}

int PlayerDataManager::HeroLevelCardRemain(const GameCharacter& hero) { return hero.card; }

bool PlayerDataManager::HeroLevelCardIsEnough(const GameCharacter& hero) {
  return hero.card >= HeroLevelCard(hero);
}

// The first raise from the entry level takes cards only. A quality 1 hero at level 2 pays 3 cards
// and no gold, though the gold table says 200.
int PlayerDataManager::HeroLevelGold(const GameCharacter& hero) const {
  return HeroLevelStatusGet(hero) == HeroLevelStatus::Unlocked ? 0 : CostAt(heroLevelGold, hero.level);
}

std::string PlayerDataManager::HeroLevelGoldDisplay(const GameCharacter& hero) const {
  return "<sprite name=Gold>" + GameCommon::FormatPriceWithCommas(HeroLevelGold(hero));
}

bool PlayerDataManager::HeroLevelUpGoldEnough(const GameCharacter& hero) const {
  return GoldGet() >= HeroLevelGold(hero);
}

bool PlayerDataManager::HeroLevelUpIsPossible(const GameCharacter& hero) const {
  return !HeroLevelIsMax(hero) && HeroLevelUpGoldEnough(hero) && HeroLevelCardIsEnough(hero) &&
         HeroLevelStatusGet(hero) != HeroLevelStatus::Locked;
}

void PlayerDataManager::HeroLevelUp(GameCharacter& hero) {
  if (!HeroLevelUpIsPossible(hero)) return;
  // Both prices are read from hero.level, so the level must rise last. A quality 0 hero at level 1
  // pays 100 gold and 5 cards; raised first, it would pay 200 and 10. GoodsUse cannot refuse here,
  // as the check above has compared the same price.
  GoodsUse(Goods::Gold, HeroLevelGold(hero));
  hero.card -= HeroLevelCard(hero);
  ++hero.level;
}

float PlayerDataManager::HeroLevelAttackPowerMultiplierGet(int level) {
  const auto& bonuses = heroLevelAttackPowerMultiplier;
  // The number of bonuses to add, from 0 up to the whole table. Level 3 earns two, which gives 1 +
  // 0.29 + 0.32 = 1.61, and level 0 counts as level 1.
  const int earned = std::clamp(level, 1, static_cast<int>(bonuses.size()) + 1) - 1;
  return std::accumulate(bonuses.begin(), bonuses.begin() + earned, 1.0f);
}

std::vector<int> PlayerDataManager::OwnedHeroLevels() const {
  std::vector<int> levels;
  for (const auto& [id, values] : playerData.hero) {
    const GameCharacter* hero = HeroFind(id);
    // Heroes still at their entry level are left out. The status is judged on the table's hero but
    // the level is read from the record, so a raise shows here in full once SaveHero has copied
    // it.
    if (hero && HeroLevelStatusGet(*hero) == HeroLevelStatus::Normal) levels.push_back(values.Level);
  }
  return levels;
}

// The given level counts too: for 5, heroes at levels 5 and 7 are both included.
int PlayerDataManager::HeroLevelAbove(int level) const {
  return static_cast<int>(std::ranges::count_if(OwnedHeroLevels(), [&](int own) { return own >= level; }));
}

int PlayerDataManager::HeroMaxLevel() const {
  const std::vector<int> levels = OwnedHeroLevels();
  // ranges::max needs at least one element, so a player without such heroes gets 0.
  return levels.empty() ? 0 : std::ranges::max(levels);
}

GameCharacter* PlayerDataManager::HeroFind(Hero id) const {
  return gameManager->characterManager().FindCharacterById(static_cast<int>(id));
}

// Throws for a slot outside the deck as well as for a hero without a table row, so callers need no
// null check.
GameCharacter& PlayerDataManager::HeroSlotGet(int slot) const {
  GameCharacter* hero = HeroFind(playerData.heroSlot.at(slot));
  if (!hero) throw std::out_of_range("The hero table lacks a hero of the deck");
  return *hero;
}

std::vector<GameCharacter*> PlayerDataManager::HeroSlotGet() const {
  std::vector<GameCharacter*> deck;
  for (int slot = 0; slot < GameCharacterManager::HeroSlotCount(); ++slot) deck.push_back(&HeroSlotGet(slot));
  return deck;
}

bool PlayerDataManager::HeroSlotContains(int id) const {
  return std::ranges::count(playerData.heroSlot, static_cast<Hero>(id)) > 0;
}

// The caller must pass an owned hero that fills no other slot, because RepairHeroes replaces a
// deck with a repeat by the default one.
void PlayerDataManager::DeckReplace(int slot, int id) {
  playerData.heroSlot.at(slot) = static_cast<Hero>(id);
}

GameCharacter& PlayerDataManager::GetRandomCharacter() const {
  return HeroSlotGet(Random::Rules().Range(0, GameCharacterManager::HeroSlotCount()));
}

void PlayerDataManager::LoadHero() {
  for (const auto& [id, values] : playerData.hero) {
    if (GameCharacter* hero = HeroFind(id)) {
      hero->level = values.Level;
      hero->card = values.Card;
    }
  }
}

// Run LoadHero first, or the table's values overwrite the stored ones. Only heroes already in the
// record are written; none is added.
void PlayerDataManager::SaveHero() {
  for (auto& [id, values] : playerData.hero) {
    if (const GameCharacter* hero = HeroFind(id)) values = {hero->level, hero->card};
  }
}

}  // namespace tb
