// The pause panel, which lists the abilities picked so far and is the way to give a battle up.
#include "battle/abilities/game_ability_manager.hpp"
#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_ability.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/projectile.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "player/player_data_manager.hpp"

namespace tb {

void GameUICore::PauseButtonShow() { widgets_.pauseButton->SetActive(true); }

void GameUICore::PauseButtonHide() { widgets_.pauseButton->SetActive(false); }

// The flag is ignored, so leaving and coming back both ask for a pause. The second request finds
// the panel open and changes nothing.
void GameUICore::OnApplicationPause(bool /*pauseStatus*/) { PauseIfPlaying(); }

void GameUICore::PauseIfPlaying() {
  if (status == Status::Play && !IsPanelShown()) PauseClick();
}

void GameUICore::PauseClick() {
  // Without this, a second request would cancel, mute and refresh everything again and replay the
  // sound.
  if (pause->activeSelf()) return;
  Log::Info("PauseClick");
  SoundPlay(SoundEffect::Open);
  // The game may go to the background in the middle of a drag.
  AllyMoveCancel(false);
  ProjectileLoopSoundPause();
  GameSpeedZero();
  // The texts and cards are filled in before the panel is switched on, so it never shows those of
  // the last pause.
  PauseDisplayUpdate();
  pause->Get<CanvasGroup>().alpha = 1;
  // ResumeClick() leaves the popup as it is, so each pause starts by closing it.
  pause->At("exitPopup").SetActive(false);
  pause->SetActive(true);
}

void GameUICore::PauseDisplayUpdate() {
  const auto& abilities = gameManager->abilityManager().abilityListGot;
  pause->At<Text>("stage").SetText(playerDataManager->StageDisplay());
  AbilityCardsSet(pause->At("row0"), abilities);
  // With no abilities picked, the title would stand over an empty row.
  pause->At("abilityTitle").SetActive(!abilities.empty());
}

// Undoes PauseClick(). Time returns to the speed the player chose, not simply to 1, and
// GameSpeedBack() leaves it alone while the tutorial holds the game still.
void GameUICore::ResumeClick() {
  Log::Info("ResumeClick");
  SoundPlay(SoundEffect::Open);
  ProjectileLoopSoundResume();
  pause->SetActive(false);
  GameSpeedBack();
}

void GameUICore::PauseExitClick() {
  SoundPlay(SoundEffect::Open);
  pause->At<Text>("exitPopup/frame/message").SetText(GameCommon::GetString("core.pause.exit.message"));
  pause->At("exitPopup").SetActive(true);
}

void GameUICore::PauseExitPopupCloseClick() {
  SoundPlay(SoundEffect::Open);
  pause->At("exitPopup").SetActive(false);
}

void GameUICore::PauseExitPopupClick() {
  SoundPlay(SoundEffect::Open);
  if (playerDataManager->IsTutorial()) {
    // Giving up during a tutorial also finishes it, through TutorialDone().
    playerDataManager->TutorialDone();
    gameManager->LogEvent("Tutorial_Exit");
  }
  pause->At("exitPopup").SetActive(false);
  pause->SetActive(false);
  tutorial->Hide();
  // PauseClick() left the scale at 0. It is set directly because GameSpeedBack() would bring back
  // the battle's chosen speed, or do nothing during a tutorial stop.
  Time::SetScale(1);
  GameOver(true);
}

void GameUICore::SettingClick() {
  SoundPlay(SoundEffect::Open);
  gameManager->SettingShow();
}

void GameUICore::ProjectileLoopSoundPause() {
  for (Projectile* shot : gameWorld->poolProjectile.Active()) shot->LoopSoundPause();
}

void GameUICore::ProjectileLoopSoundResume() {
  for (Projectile* shot : gameWorld->poolProjectile.Active()) shot->LoopSoundResume();
}

}  // namespace tb
