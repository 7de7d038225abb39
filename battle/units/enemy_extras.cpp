// What an enemy can also tell and do, though no rule of the battle asks for it.
#include <cmath>

#include "battle/screen/game_ui_core.hpp"
#include "battle/units/enemy.hpp"
#include "common/yield_cache.hpp"
#include "engine/scene/path.hpp"

namespace tb {

bool Enemy::IsOnDebuff(EnemyDebuff debuff) const { return isOnDebuff[ToInt(debuff)]; }

float Enemy::DistanceTravelledNormalizedGet() const {
  return std::fmod(distanceTravelled - gameCore->MONSTER_PATH_INIT_DISTANCE, path_->length());
}

Task Enemy::BossWaveWait() {
  co_await YieldCache::WaitForSeconds(1);
  co_await YieldCache::WaitForSeconds(3);
}

}  // namespace tb
