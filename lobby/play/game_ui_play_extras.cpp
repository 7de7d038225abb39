// Ways of the play screen that nothing uses at present.
#include "engine/ui/layout.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {

void GameUIPlay::UpdateRewardChestList() {
  // Emptied first, so that repeated calls do not pile up chests.
  GameCommon::RemoveAllChildren(*rewardChestContent);
  for (std::size_t i = 0; i < player().playerData.waveChest.size(); ++i)
    Spawn(rewardChestPrefab.path, *rewardChestContent);
  Layout::Rebuild(*rewardChestContent);
}

Task GameUIPlay::StageMoveRun(void (PlayerDataManager::*move)()) {
  // The stage changes only after the shutter has closed, so the redraw happens out of sight. The
  // opening wipe is started but not awaited, so this task ends before it does.
  co_await popups().ShutterShow();
  (player().*move)();
  StageUpdate();
  popups().ShutterHide(false);
}

Task GameUIPlay::StageLeftClickRun() { return StageMoveRun(&PlayerDataManager::StageLeft); }

Task GameUIPlay::StageRightClickRun() { return StageMoveRun(&PlayerDataManager::StageRight); }

}  // namespace tb
