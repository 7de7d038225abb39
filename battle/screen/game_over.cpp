// The end of a battle: the record, the rewards, the end effect, the save, and the way out of the result
// panel.
#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_ability.hpp"
#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/time.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// A win pays as for this wave, however many the stage has.
constexpr int kFullRewardWave = 20;

bool IsTutorialStage(int stage) {
  return stage == GameCommon::GAME_TUTORIAL_HERO_STAGE || stage == GameCommon::GAME_TUTORIAL_EQUIP_STAGE;
}

}  // namespace

void GameUICore::GameOver(bool failed) {
  if (status == Status::End) {
    Log::Info("GameOver() status {} return", NameOf(status));
    return;
  }
  Log::Info("GameOver() status {}", NameOf(status));
  StopAllTasks();
  AllyMoveCancel(false);
  DetailHide();
  // The last enemy may have been an elite, whose chest would stop time in the middle of the victory.
  chest->ShowStop();
  status = Status::End;
  isFail = failed;

  // A win moves the selection on.
  const int playedStage = playerDataManager->StageCurrentGet();
  ResultRecord();
  const int level = playerDataManager->LevelGet();
  RewardsGive(playedStage);
  isLevelUp = playerDataManager->LevelGet() > level;
  if (isLevelUp) LevelUpGiftsGive();
  StartTask(GameOverExplosion());
}

void GameUICore::ResultRecord() {
  PlayerDataManager& player = *playerDataManager;
  const int recordWave = isFail ? wave - 1 : player.StageWaveMax();
  player.HighestRecordSet(isFail, recordWave);
  if (isFail) {
    gameOverStageText = GameCommon::GetString("core.wave", {std::to_string(recordWave)});
  } else {
    gameOverStageText = player.StageDisplay();
    player.StageIncrease();
    player.MissionProgressAdd(Mission::StageClear, 1);
  }
  player.MissionProgressAdd(Mission::StageComplete, 1);
}

bool GameUICore::TutorialRewardIsGot(int playedStage) const {
  return playedStage == GameCommon::GAME_TUTORIAL_HERO_STAGE
             ? playerDataManager->TutorialHeroRewardIsGot()
             : playerDataManager->TutorialEquipmentRewardIsGot();
}

/// The player gets exactly what the panel will show. A tutorial pays once, for its first win.
void GameUICore::RewardsGive(int playedStage) {
  PlayerDataManager& player = *playerDataManager;
  std::vector<RewardsParam> rewards;
  if (!IsTutorialStage(playedStage) || (!isFail && !TutorialRewardIsGot(playedStage))) {
    for (const auto& [kind, amount] : player.StageRewardGet(isFail ? wave : kFullRewardWave)) {
      rewards.push_back({kind, amount});
    }
    if (playedStage == GameCommon::GAME_TUTORIAL_HERO_STAGE) player.TutorialHeroRewardGive();
    if (playedStage == GameCommon::GAME_TUTORIAL_EQUIP_STAGE) player.TutorialEquipmentRewardGive();
  }
  gameOverRewardListCount = result_.RewardsSet(rewards);
  for (int i = 0; i < gameOverRewardListCount; ++i) player.GoodsGive(rewards[i], true);
}

void GameUICore::LevelUpGiftsGive() {
  PlayerDataManager& player = *playerDataManager;
  player.GoodsGive({Rewards::Energy, player.EnergyMax()}, true);
  player.GoodsGive({Rewards::Gold, player.LevelUpGold()}, true);
  player.GoodsGive({Rewards::Gem, player.LevelUpGem()}, true);
}

Task GameUICore::GameOverExplosion() {
  Time::SetScale(0.5f);
  co_await YieldCache::WaitForSecondsRealTime(0.5f);
  if (isFail) {
    gameWorld->GameOverFailEffectShow();
  } else {
    gameWorld->GameOverWinEffectShow();
    SoundPlay(SoundEffect::CoreGameOverWin);
  }
  co_await YieldCache::WaitForSecondsRealTime(2.5f);

  PoolClear();
  Time::SetScale(1);
  tween::KillAll();
  playerDataManager->SaveServerWait({.saveType = SaveType::GameOver}, [this] {
    SnapShotSetEmpty();
    StartTask(GameOverRun());
  });
}

Task GameUICore::GameOverRun() {
  DetailHide();
  merchant->Hide();
  Time::SetScale(1);  // Closing the merchant has brought the battle's speed back.
  ability->Hide();
  pause->SetActive(false);
  return result_.Reveal(isFail, gameOverStageText, gameOverRewardListCount, ResultNoticeGet());
}

/// Why there are no rewards.
std::string GameUICore::ResultNoticeGet() const {
  const bool isStillToWin = isFail && IsTutorialStage(stage) && !TutorialRewardIsGot(stage);
  return GameCommon::GetString(isStillToWin ? "core.gameover.tutorial.fail"
                                            : "core.gameover.tutorial.reward.got");
}

void GameUICore::SnapShotSetEmpty() { playerDataManager->SnapShotSetEmpty(); }

void GameUICore::GameOverSuccessClaimClick() {
  SoundPlay(SoundEffect::Open);
  if (isLevelUp) {
    gameManager->LevelUpShow();
  } else {
    gameManager->LobbyShow();
  }
}

void GameUICore::GameOverSuccessClaimAdsClick() { SoundPlay(SoundEffect::Open); }

void GameUICore::GameOverFailCloseClick() {
  SoundPlay(SoundEffect::Open);
  gameManager->LobbyShow();
}

void GameUICore::GameOverFailReviveAdsClick() {
  SoundPlay(SoundEffect::Open);
  InitGame();
}

void GameUICore::GameOverFailReviveGemClick() { GameOverFailReviveAdsClick(); }

}  // namespace tb
