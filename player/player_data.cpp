/*
 * Builds a new player's record and converts between the stored form and the one in memory.
 * SetPlayerData is the gate between them: it refuses a record that lacks required keys and fills
 * in or trims the maps that may differ. NewPlayer passes through the same gate, so the defaults of
 * PlayerData have to satisfy it too.
 */
#include "player/player_data.hpp"

#include <fmt/core.h>

#include <stdexcept>

#include "common/game_common.hpp"
#include "engine/core/log.hpp"

namespace tb {
namespace {

/// Fails unless the map has every member of its enumeration.
template <class Key, class Value>
void RequireAllKeys(std::string_view name, const std::map<Key, Value>& map) {
  for (Key key : EnumValues<Key>()) {
    if (!map.contains(key)) throw std::out_of_range(fmt::format("{} lacks {}", name, NameOf(key)));
  }
}

}  // namespace

std::vector<Hero> DefaultDeck() {
  using enum Hero;
  return {Worker, Kyle, Browny, Stacy, Bubble, John};
}

PlayerData::PlayerData() {
  constexpr int kStartingGold = 100;
  // Every kind gets an entry, even at zero, because SetPlayerData requires them all.
  for (Goods kind : EnumValues<Goods>()) goods[kind] = 0;
  goods[Goods::Gold] = kStartingGold;
  goods[Goods::KeyBronze] = 1;
  goods[Goods::Energy] = GameCommon::GAME_ENERGY_MAX;

  // The deck is owned, with the cards for the tutorial's level-up. Everyone else is one level short of that.
  using enum Hero;
  // Each pair is level and cards. A new member of Hero needs an entry here, or a new player's
  // record would be refused.
  hero = {{Worker, {1, 5}}, {Kyle, {1, 0}},  {Browny, {1, 0}}, {Stacy, {1, 0}},  {Bubble, {1, 0}},
          {John, {1, 0}},   {Billy, {2, 0}}, {Robert, {0, 0}}, {Iceman, {4, 0}}, {Mia, {0, 0}},
          {Pain, {2, 0}},   {Lilly, {2, 0}}, {Slash, {4, 0}},  {Tai, {4, 0}}};
  heroSlot = DefaultDeck();

  using enum TutorialDoneMenu;
  for (auto step : {ShopSummon, HeroLevelUp, HeroSlotUse, TutorialHero, TutorialEquipment, WaveChestGet}) {
    tutorialDoneMenu[step] = false;
  }
  for (MissionType type : EnumValues<MissionType>()) {
    mission[type] = {};
    missionBadge[type] = 0;
    missionReward[type] = 0;
  }
  for (StartChallengeType day : EnumValues<StartChallengeType>()) startChallenge[day] = {};
  passBadge = passRewardFree = passRewardPremium = {{PassType::Normal, 0}};
  rouletteRemain = GameCommon::GAME_ROULETTE_REWARD_COUNT;
}

// Only the deck gets its length here; the maps stay empty until SetPlayerData has succeeded.
PlayerDataSafe::PlayerDataSafe() { heroSlot.resize(DefaultDeck().size()); }

PlayerDataSafe PlayerDataSafe::NewPlayer() {
  PlayerDataSafe record;
  record.SetPlayerData(PlayerData());
  return record;
}

bool PlayerDataSafe::SetPlayerData(const PlayerData& stored) {
  Log::Info("playerDataSafe");
  try {
    RequireAllKeys("goods", stored.goods);
    RequireAllKeys("hero", stored.hero);
    RequireAllKeys("mission", stored.mission);
    RequireAllKeys("missionBadge", stored.missionBadge);
    RequireAllKeys("missionReward", stored.missionReward);
    RequireAllKeys("startChallenge", stored.startChallenge);
  } catch (const std::out_of_range& error) {
    Log::Error("The player record is refused: {}", error.what());
    return false;
  }

  // Assigned only after all checks have passed, so a refused record leaves this one as it was.
  PlayerRecord::operator=(stored);
  // Tutorial steps may be missing from a stored record. They are added as not done, and steps
  // already present keep their value.
  for (TutorialDoneMenu step : EnumValues<TutorialDoneMenu>()) tutorialDoneMenu.try_emplace(step, false);
  for (auto* map : {&passBadge, &passRewardFree, &passRewardPremium}) {
    // A missing key reads as 0 here. The map is then rebuilt with this key alone, which drops any
    // other.
    const int count = (*map)[PassType::Normal];
    *map = {{PassType::Normal, count}};
  }
  return true;
}

PlayerData PlayerDataSafe::ToPlayerData() const {
  PlayerData stored;
  // Copies the shared base part, replacing all the new-player defaults that the constructor has
  // just set.
  static_cast<PlayerRecord&>(stored) = *this;
  return stored;
}

}  // namespace tb
