// The roulette's daily spins. The popup spends them itself.
#include "common/game_common.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_screens.hpp"

namespace tb {

void PlayerDataManager::RouletteReset() {
  playerData.rouletteRemain = GameCommon::GAME_ROULETTE_REWARD_COUNT;
}

void PlayerDataManager::RouletteRedDotUpdate() {
  const DateTime rested =
      playerData.rouletteTime + std::chrono::seconds(GameCommon::GAME_ROULETTE_REFRESH_TIME);
  screens().RouletteRedDotSet(playerData.rouletteRemain > 0 && rested <= TimerGet());
}

}  // namespace tb
