// Spending and granting currencies, and the player level that the experience adds up to.
#include <cmath>

#include "common/game_common.hpp"
#include "common/tables/game_character_manager.hpp"
#include "player/player_app.hpp"
#include "player/player_data_manager.hpp"
#include "player/rules/counter.hpp"

namespace tb {
namespace {

// The level is xp to this power, times the factor, plus 1. With 4096 xp the power gives about 1024
// and the raw level about 26.6: level 26, with the bar at 0.6.
constexpr float kLevelExponent = 0.8333333f;
constexpr float kLevelFactor = 0.025f;
constexpr int kLevelUpGoldPerLevel = 200;
constexpr int kLevelUpGem = 50;

}  // namespace

int PlayerDataManager::GoodsGet(Goods goods) const { return playerData.goods.at(goods); }
int PlayerDataManager::GoldGet() const { return GoodsGet(Goods::Gold); }
int PlayerDataManager::GemGet() const { return GoodsGet(Goods::Gem); }

std::string PlayerDataManager::GoldDisplay() const { return GameCommon::FormatPriceWithCommas(GoldGet()); }
std::string PlayerDataManager::GemDisplay() const { return GameCommon::FormatPriceWithCommas(GemGet()); }

// On false nothing has changed. An amount of 0 succeeds, and a negative one is refused because
// subtracting it would add to the balance.
bool PlayerDataManager::GoodsUse(Goods goods, int amount) {
  if (amount < 0 || GoodsGet(goods) < amount) return false;
  if (goods == Goods::Gold) MissionProgressAdd(Mission::GoldUse, amount);
  playerData.goods.at(goods) -= amount;
  screens().TopDisplayUpdate();
  return true;
}

// Cards go to the hero and leave displayUpdate unused; everything else goes to a balance. Progress
// is counted before the balance rises.
void PlayerDataManager::GoodsGive(const RewardsParam& rewardsParam, bool displayUpdate) {
  // A copy: the redraws on the way may refill the reward slot that the entry belongs to.
  const auto [rewards, amount, heroId] = rewardsParam;
  if (RewardsIsCard(rewards)) return HeroCardGive(heroId, amount);

  const Goods goods = RewardsToGoods(rewards);
  // At the top level further experience is dropped, and without a redraw.
  if (goods == Goods::Xp && LevelGet() >= LevelMax()) return;
  if (goods == Goods::Gem) StartChallengeProgressAdd(StartChallenge::GemGet, amount);
  if (goods == Goods::Gold) {
    MissionProgressAdd(Mission::GoldGet, amount);
    StartChallengeProgressAdd(StartChallenge::GoldGet, amount);
  }
  CounterAdd(playerData.goods.at(goods), amount);
  if (displayUpdate) screens().TopDisplayUpdate();
}

// The cards land on the table's hero, and SaveHero carries them into the record. An unknown id
// gives nothing and counts toward no mission.
void PlayerDataManager::HeroCardGive(int id, int number) {
  GameCharacter* hero = gameManager->characterManager().FindCharacterById(id);
  if (!hero) return;
  CounterAdd(hero->card, number);
  MissionProgressAdd(Mission::CardGet, number);
}

// The rewards begin with the goods, in the same order; the hero cards follow.
Goods PlayerDataManager::RewardsToGoods(Rewards rewards) { return static_cast<Goods>(rewards); }
// Goes by the enumerator's name, so a card reward must be named with this prefix. GoodsGive relies
// on it to keep cards away from the cast to Goods.
bool PlayerDataManager::RewardsIsCard(Rewards rewards) { return NameOf(rewards).starts_with("Card"); }

// Any chest other than silver and gold takes the bronze key.
Goods PlayerDataManager::ChestKeyGet(Chest chest) {
  if (chest == Chest::Silver) return Goods::KeySilver;
  if (chest == Chest::Gold) return Goods::KeyGold;
  return Goods::KeyBronze;
}

float PlayerDataManager::LevelRawGet() const {
  return std::pow(static_cast<float>(GoodsGet(Goods::Xp)), kLevelExponent) * kLevelFactor + 1;
}

int PlayerDataManager::LevelGet() const { return static_cast<int>(LevelRawGet()); }
std::string PlayerDataManager::LevelDisplay() const { return std::to_string(LevelGet()); }
float PlayerDataManager::LevelExpSlider() const { return LevelRawGet() - static_cast<float>(LevelGet()); }
int PlayerDataManager::LevelMax() { return GameCommon::GAME_PLAYER_LEVEL_MAX; }
// Level 1 pays 0 and level 5 pays 800.
int PlayerDataManager::LevelUpGold() const { return (LevelGet() - 1) * kLevelUpGoldPerLevel; }
int PlayerDataManager::LevelUpGem() { return kLevelUpGem; }

}  // namespace tb
