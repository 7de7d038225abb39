// Energy: every play costs some, and it comes back a point at a time until it is full.
#include <fmt/core.h>

#include <algorithm>

#include "common/game_common.hpp"
#include "common/yield_cache.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_screens.hpp"

namespace tb {
namespace {

constexpr std::chrono::minutes kRestoreTime{GameCommon::GAME_ENERGY_RESTORE_TIME};

}  // namespace

int PlayerDataManager::EnergyMax() { return GameCommon::GAME_ENERGY_MAX; }
bool PlayerDataManager::EnergyIsFull() const { return GoodsGet(Goods::Energy) >= EnergyMax(); }

bool PlayerDataManager::EnergyPlayIsPossible() const { return GoodsGet(Goods::Energy) >= kPlayEnergy; }

bool PlayerDataManager::EnergyPlay() {
  if (!GoodsUse(Goods::Energy, kPlayEnergy)) return false;
  if (!energyIsRestoring) {
    if (!EnergyIsFull()) playerData.energyLastTime = TimeStamp();
    EnergyRestoreInit();
  }
  StartChallengeProgressAdd(StartChallenge::EnergyUse, kPlayEnergy);
  return true;
}

void PlayerDataManager::EnergyRestoreInit() {
  EnergyRestoreCoroutine.Stop();
  EnergyRestoreCoroutine = StartTask(EnergyRestore());
}

Task PlayerDataManager::EnergyRestore() {
  energyIsRestoring = true;
  while (!EnergyIsFull()) {
    const RecordTime now = TimeStamp();
    for (DateTime next = EnergyNextTimeGet(); now > next && !EnergyIsFull(); next += kRestoreTime) {
      GoodsGive({Rewards::Energy, 1}, true);
      // The next point takes a whole period, however much of one had already passed.
      playerData.energyLastTime = now;
    }
    screens().TopDisplayUpdate();
    co_await YieldCache::WaitForSeconds(1);
  }
  energyIsRestoring = false;
}

DateTime PlayerDataManager::EnergyNextTimeGet() const { return EnergyLastTimeGet() + kRestoreTime; }
DateTime PlayerDataManager::EnergyLastTimeGet() const { return playerData.energyLastTime; }

std::string PlayerDataManager::EnergyDisplay() const {
  return fmt::format("{} / {}", GoodsGet(Goods::Energy), EnergyMax());
}

std::string PlayerDataManager::EnergyTimeDisplay() const {
  if (EnergyIsFull()) return {};
  // A point that is due waits for the refill's next step; the countdown rests at zero meanwhile.
  const std::chrono::hh_mm_ss left(std::max(EnergyNextTimeGet() - TimerGet(), TimeSpan::zero()));
  return fmt::format("{:02} : {:02}", left.minutes().count(), left.seconds().count());
}

}  // namespace tb
