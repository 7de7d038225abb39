// The player's way through the stages, and the wave chests earned along it.
#include <fmt/core.h>

#include <algorithm>

#include "common/game_common.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "engine/core/log.hpp"
#include "player/player_app.hpp"
#include "player/player_data_json.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr int kHeroTutorial = GameCommon::GAME_TUTORIAL_HERO_STAGE;
constexpr int kAfterHeroTutorial = GameCommon::GAME_TUTORIAL_HERO_NEXT_STAGE;
constexpr int kEquipTutorial = GameCommon::GAME_TUTORIAL_EQUIP_STAGE;
constexpr int kAfterEquipTutorial = GameCommon::GAME_TUTORIAL_EQUIP_NEXT_STAGE;
// The equipment tutorial has a number outside the plain count: it is played between this stage and
// kAfterEquipTutorial, which are neighbours in number.
constexpr int kBeforeEquipTutorial = kAfterEquipTutorial - 1;

constexpr int kBattleXp = 25;
/// A battle pays its stage's gold in full at this wave, and a share of it before.
constexpr int kFullPayWave = 20;

/// A prize that grows with every stage after the first.
struct StagePrize {
  int first;
  int perStage;

  // Stage 1 pays exactly the first amount. For chest gold, stage 5 pays 100 + 13 * 4 = 152.
  constexpr int At(int stage) const { return first + perStage * (stage - 1); }
};
constexpr StagePrize kBattleGold{70, 10};
constexpr StagePrize kChestGold{100, 13};
constexpr StagePrize kChestCards{5, 1};
constexpr int kChestGems = 30;

// The tutorials break the plain count, so the steps into and out of them are spelled out.
// StageBefore has to undo each of these steps, or the left and right moves would no longer lead
// back to the same stage.
int StageAfter(int stage) {
  if (stage == kHeroTutorial) return kAfterHeroTutorial;
  if (stage == kBeforeEquipTutorial) return kEquipTutorial;
  if (stage == kEquipTutorial) return kAfterEquipTutorial;
  return stage + 1;
}

// This is the mirror of StageAfter: a jump changed in one must be changed in the other.
int StageBefore(int stage) {
  if (stage == kAfterHeroTutorial) return kHeroTutorial;
  if (stage == kEquipTutorial) return kBeforeEquipTutorial;
  if (stage == kAfterEquipTutorial) return kEquipTutorial;
  return stage - 1;
}

// Clearing the last stage leaves the player at GAME_STAGE_MAX + 1, so such a number is a normal
// state that the displays must handle.
bool IsPastTheLast(int stage) { return stage > GameCommon::GAME_STAGE_MAX; }

}  // namespace

int PlayerDataManager::StageGet() const { return playerData.stage; }
int PlayerDataManager::StageCurrentGet() const { return playerData.stageCurrent; }
// True when the selected stage is the furthest unlocked one, the frontier. Only there do battles
// change the record or unlock a stage.
bool PlayerDataManager::StageCurrentIsMax() const { return StageCurrentGet() >= StageGet(); }
bool PlayerDataManager::StageCurrentIsMin() const { return StageCurrentGet() <= kHeroTutorial; }

bool PlayerDataManager::IsTutorialHero() const { return StageCurrentGet() == kHeroTutorial; }
bool PlayerDataManager::IsTutorialEquip() const { return StageCurrentGet() == kEquipTutorial; }
bool PlayerDataManager::IsTutorial() const { return IsTutorialHero() || IsTutorialEquip(); }
bool PlayerDataManager::IsTutorialHeroNext() const { return StageCurrentGet() == kAfterHeroTutorial; }
bool PlayerDataManager::IsTutorialEquipNext() const { return StageCurrentGet() == kAfterEquipTutorial; }
bool PlayerDataManager::IsTutorialEquipBefore() const { return StageCurrentGet() == kBeforeEquipTutorial; }

void PlayerDataManager::StageRight() {
  if (!StageCurrentIsMax()) playerData.stageCurrent = StageAfter(StageCurrentGet());
}

void PlayerDataManager::StageLeft() {
  if (!StageCurrentIsMin()) playerData.stageCurrent = StageBefore(StageCurrentGet());
}

// HighestRecordSet must run before this for the same battle. It reads the selected stage, and once
// that has moved on, a win would file the chests of a stage not yet played.
void PlayerDataManager::StageIncrease() {
  if (!StageCurrentIsMax()) {
    // Replaying an older stage leaves the selection alone. The exception is the equipment tutorial
    // while its reward is not marked as got: there the player moves on to the next stage.
    if (IsTutorialEquip() && !TutorialEquipmentRewardIsGot()) playerData.stageCurrent = kAfterEquipTutorial;
    return;
  }
  // With every stage cleared there is nothing left to unlock, so the number stops one past the
  // last.
  if (IsPastTheLast(StageGet())) return;

  // The equipment tutorial is only ever selected: the stage behind it is unlocked at the same time.
  const int next = StageAfter(StageGet());
  playerData.stageCurrent = next;
  playerData.stage = next == kEquipTutorial ? kAfterEquipTutorial : next;
  PlayerStartTimeSet();
  StartChallengeStartTimeSet();
  gameManager->LogEvent(fmt::format("Stage_Clear_{}", StageGet()));
}

// A stage without a table row counts as having no waves.
int PlayerDataManager::StageWaveCount(int stage) const {
  const StageInfo* info = gameManager->stageManager().GetByStage(stage);
  return info ? info->waveCount : 0;
}

int PlayerDataManager::StageWaveMax() const { return StageWaveCount(StageCurrentGet()); }

std::string PlayerDataManager::StageDisplay() const {
  // This is tested first, because there is no stage behind a number past the last.
  if (IsPastTheLast(StageCurrentGet())) return GameCommon::GetString("play.welldone");
  if (IsTutorialHero()) return GameCommon::GetString("play.stage.tutorial.hero");
  if (IsTutorialEquip()) return GameCommon::GetString("play.stage.tutorial.item");
  return GameCommon::GetString("play.stage", {std::to_string(StageCurrentGet())});
}

void PlayerDataManager::HighestRecordSet(bool isFail, int wave) {
  // The record belongs to the frontier stage alone, so a replay of an older stage changes neither
  // it nor the chests.
  if (!StageCurrentIsMax()) return;

  // The old record is kept for the chest loop below, since the stored one is overwritten first.
  const int before = playerData.highestRecord;
  // A win counts as all waves, whatever number was passed in. A loss is held between 0 and the
  // stage's wave count.
  const int reached = isFail ? std::clamp(wave, 0, StageWaveMax()) : StageWaveMax();
  // A win moves the frontier to a stage that has no record yet.
  playerData.highestRecord = isFail ? std::max(before, reached) : 0;

  if (isFail || !IsTutorial()) {
    for (int index = 0; index < StageChestWaveCountGet(); ++index) {
      const int chestWave = StageChestWaveGet(index);
      // Only chests newly passed are filed. With an old record of 10 and a loss at wave 20, chests
      // at waves 11 to 20 are added, and one at wave 10 is not. Comparing with the old record also
      // keeps a chest already claimed from coming back, as claiming erases its id.
      if (before < chestWave && chestWave <= reached && !WaveChestCanGet(StageCurrentGet(), index)) {
        playerData.waveChest.push_back(WaveChestString(StageCurrentGet(), index));
      }
    }
  }
  Log::Info("playerData {}", ToJson(playerData));
}

std::string PlayerDataManager::HighestRecordDisplay() const {
  if (IsTutorial()) return {};
  if (IsPastTheLast(StageCurrentGet())) return GameCommon::GetString("play.comingsoon");
  // Stages behind the frontier have been won and keep no record of their own, so they show the
  // full wave count.
  const int best = StageCurrentIsMax() ? playerData.highestRecord : StageWaveMax();
  return fmt::format("{}: {} / {}", GameCommon::GetString("play.highestRecord"), best, StageWaveMax());
}

std::vector<std::pair<Rewards, int>> PlayerDataManager::StageRewardGet(int wave) const {
  // Multiplying before dividing matters in whole numbers: stage 3 at wave 7 pays 90 * 7 / 20 = 31
  // gold, while 7 / 20 first would give 0. The experience is the same at any wave.
  return {{Rewards::Xp, kBattleXp}, {Rewards::Gold, kBattleGold.At(StageCurrentGet()) * wave / kFullPayWave}};
}

int PlayerDataManager::StageChestWaveCountGet() const { return WaveChestCount(StageWaveMax()); }

// Without a stage, the selected one is used.
int PlayerDataManager::StageChestWaveGet(int index, std::optional<int> stage) const {
  return WaveChestWave(index, StageWaveCount(stage.value_or(StageCurrentGet())));
}

std::string PlayerDataManager::WaveChestString(int stage, int index) { return WaveChest{stage, index}.Id(); }

// An id in the list means earned and not yet claimed. Its absence does not tell a claimed chest
// from one never earned.
bool PlayerDataManager::WaveChestCanGet(int stage, int index) const {
  return std::ranges::count(playerData.waveChest, WaveChestString(stage, index)) > 0;
}

// Claiming removes the id, and an id that is not there changes nothing.
void PlayerDataManager::StageChestStatusUpdate(int stage, int index) {
  std::erase(playerData.waveChest, WaveChestString(stage, index));
}

// The position in the array is the chest's index. At stage 4 the first chest holds 100 + 13 * 3 =
// 139 gold and the second 5 + 3 = 8 cards.
std::array<std::vector<RewardsParam>, kWaveChestsMax> PlayerDataManager::StageChestRewardGet(int stage) {
  using Contents = std::vector<RewardsParam>;
  return {Contents{{Rewards::Gold, kChestGold.At(stage)}},
          Contents{{Rewards::CardNormal, kChestCards.At(stage)}},
          Contents{{Rewards::Gem, kChestGems}, {Rewards::KeyBronze, 1}}};
}

}  // namespace tb
