// Queries and changes of the player's progress that no screen calls.
#include <algorithm>

#include "common/game_common.hpp"
#include "player/player_app.hpp"
#include "player/player_data_manager.hpp"
#include "player/rules/counter.hpp"
#include "player/sync/save_exchange.hpp"
#include "services/services.hpp"

namespace tb {

// The amount comes back as text grouped with commas, ready to show but not to calculate with.
std::string PlayerDataManager::GoodsDisplay(Goods goods) const {
  return GameCommon::FormatPriceWithCommas(GoodsGet(goods));
}

void PlayerDataManager::LevelExpAdd(int amount) { GoodsGive({Rewards::Xp, amount}, false); }

bool PlayerDataManager::StageIsMax() const { return StageGet() >= GameCommon::GAME_STAGE_MAX; }

// A selection at or below the equipment tutorial's number moves to the stage after the hero
// tutorial, whatever the new stage is. Any other selection is only pulled back when it lies ahead:
// 12 becomes 8 when the stage is set to 8, while 5 stays 5.
void PlayerDataManager::StageSet(int stage) {
  playerData.stage = stage;
  playerData.stageCurrent = StageCurrentGet() <= GameCommon::GAME_TUTORIAL_EQUIP_STAGE
                                ? GameCommon::GAME_TUTORIAL_HERO_NEXT_STAGE
                                : std::min(StageCurrentGet(), stage);
}

int PlayerDataManager::StageChestStatus(int /*index*/) { return 1; }
// Stages count from 1 and chests from 0, so stage 1 takes the numbers 0 to kWaveChestsMax - 1 and
// stage 2 starts at kWaveChestsMax.
int PlayerDataManager::StageRewardStringIndex(int stage, int index) {
  return (stage - 1) * kWaveChestsMax + index;
}

bool PlayerDataManager::StageChestLeftRedDot() const {
  return std::ranges::any_of(playerData.waveChest, [&](const std::string& id) {
    // An id that does not parse gives no chest and lights nothing.
    const std::optional<WaveChest> chest = WaveChest::FromId(id);
    return chest && chest->stage < StageCurrentGet();
  });
}

bool PlayerDataManager::StageChestRightRedDot() const {
  return std::ranges::any_of(playerData.waveChest, [&](const std::string& id) {
    const std::optional<WaveChest> chest = WaveChest::FromId(id);
    // Only stages to the right of the selected one count, up to and including the furthest
    // unlocked.
    if (!chest || chest->stage <= StageCurrentGet() || chest->stage > StageGet()) return false;
    return chest->stage < StageGet() || StageChestWaveGet(chest->index) <= playerData.highestRecord;
  });
}

// Progress past the goal counts as complete too, and whether the reward was taken plays no part.
bool PlayerDataManager::MissionComplete(MissionType missionType, const MissionValuesSafe& entry) const {
  return entry.Progress >= MissionGoalGet(missionType, entry.Mission);
}

bool PlayerDataManager::MissionGotReward(const MissionValuesSafe& entry) { return entry.GotReward == 1; }
bool PlayerDataManager::PassIsLocked() const { return MissionIsLocked(); }

bool PlayerDataManager::StartChallengeGotReward(const StartChallengeValuesSafe& entry) {
  return entry.GotReward == 1;
}

void PlayerDataManager::RouletteSpin() {
  CounterAdd(playerData.rouletteRemain, -1);
  // RouletteRedDotUpdate measures the rest between spins from this moment.
  playerData.rouletteTime = TimeStamp();
}

std::optional<DateTime> PlayerDataManager::StringToDate(const std::string& text) const {
  return text.empty() ? gameManager->services().clock->LocalNow() : ParseDateTime(text);
}

// The exchange may not exist, so the pointer is tested before its last request is read.
bool PlayerDataManager::SaveServerWaitProcessing() const {
  return saves_ && saves_->lastRequest().saveType != SaveType::None;
}

// This hands out the live record, so a write through the reference changes the player's progress
// directly.
PlayerDataSafe& PlayerDataManager::GetPlayerData() { return playerData; }

}  // namespace tb
