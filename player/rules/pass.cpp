// The season pass: mission badges raise its level, and each level opens a reward on both tracks.
#include <algorithm>

#include "player/player_data_manager.hpp"
#include "player/player_screens.hpp"

namespace tb {
namespace {

constexpr int kBadgesPerLevel = 20;
constexpr int kLevelMax = 100;

}  // namespace

// Badges are the only stored value and the level is worked out from them: 0 badges give level 1,
// and 45 give 45 / 20 + 1 = 3. The cap of 100 is reached at 1980.
int PlayerDataManager::PassLevel() const {
  return std::min(playerData.passBadge.at(PassType::Normal) / kBadgesPerLevel + 1, PassLevelMax());
}

float PlayerDataManager::PassLevelPercent() const {
  return static_cast<float>(playerData.passBadge.at(PassType::Normal) % kBadgesPerLevel) / kBadgesPerLevel;
}

int PlayerDataManager::PassLevelMax() { return kLevelMax; }

// The stored number is compared with the level, so after a reset level 1 beats 0 and the first
// reward is open at once.
bool PlayerDataManager::PassRewardFreeIsPossible() const {
  return PassLevel() > playerData.passRewardFree.at(PassType::Normal);
}

bool PlayerDataManager::PassRewardPremiumIsPossible() const {
  return PassLevel() > playerData.passRewardPremium.at(PassType::Normal);
}

void PlayerDataManager::PassReset() {
  playerData.passBadge.at(PassType::Normal) = 0;
  playerData.passRewardFree.at(PassType::Normal) = 0;
  playerData.passRewardPremium.at(PassType::Normal) = 0;
  // The screens are refreshed only once all three counters are zero.
  screens().PassResetDisplayUpdate();
  screens().PassButtonUpdate();
}

}  // namespace tb
