/*
 * Turns a position in the strip into a chest and answers taps on it. ScrollCellIndex runs when the
 * list assigns an index to the cell, and leaves behind the stage, chest index and status that
 * Click reads later. A claim grants the rewards and shows them first, then marks the chest as
 * opened, redraws the strip and saves. A tap on a chest still to be earned previews its rewards
 * instead.
 */
#include "lobby/play/game_ui_play_chest.hpp"

#include <fmt/core.h>

#include "common/widgets/extensions.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/play/game_ui_play_chest_scroll.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_rewards_detail.hpp"

namespace tb {
namespace {

constexpr Color kOpened{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void GameUIPlayChest::Describe(Schema<GameUIPlayChest>& schema) {
  schema.Field("wave", &GameUIPlayChest::wave)
      .Field("chestIcon", &GameUIPlayChest::chestIcon)
      .Field("chestFx", &GameUIPlayChest::chestFx)
      .Field("check", &GameUIPlayChest::check)
      .Handler("ScrollCellIndex", &GameUIPlayChest::ScrollCellIndex)
      .Handler("Click", &GameUIPlayChest::Click);
}

void GameUIPlayChest::Init(GameUIPlay& screen) { gameUIPlay = screen; }

void GameUIPlayChest::ScrollCellIndex(int index) {
  const std::vector<std::string>& earned = player().playerData.waveChest;
  // Earned chests fill the first cells and the upcoming ones follow. With 2 earned, index 1 gives
  // -1 and reads earned[1], while index 3 gives 1, the second chest still to be earned.
  const int upcoming = index - static_cast<int>(earned.size());
  chestStatus = upcoming < 0 ? ChestStatus::CanGet : ChestStatus::CannotGet;
  chestId =
      upcoming < 0 ? earned[index] : gameUIPlay->gameUIPlayChestScroll->GetNextAvailableChestId(upcoming);

  // The list may ask for a cell that a claim has just taken off its end.
  const std::optional<WaveChest> chest = WaveChest::FromId(chestId);
  if (!chest) return;
  chestStage = chest->stage;
  chestIndex = chest->index;
  wave->SetText(fmt::format("{}-{}", chestStage, player().StageChestWaveGet(chestIndex, chestStage)));
  wave->color = chestIcon->color = chestStatus == ChestStatus::Got ? kOpened : kWhite;
  chestFx->SetActive(chestStatus == ChestStatus::CanGet);
  check->SetActive(chestStatus == ChestStatus::Got);
  TransformExtensions::RedDotActive(node(), chestStatus == ChestStatus::CanGet);
}

void GameUIPlayChest::Click() {
  Node& icon = chestIcon->node();
  // A bounce still running is completed and the scale put back to 1, so quick taps cannot build on
  // a half-grown icon.
  tween::Complete(icon);
  icon.SetLocalScale(1);
  tween::Scale(icon, 1.1f, 0.1f).Ease(Ease::InOutBack).Loops(2, Loop::Yoyo);
  gameUIPlay->ChestPopupHideAll();

  const std::vector<RewardsParam> rewards = player().StageChestRewardGet(chestStage).at(chestIndex);
  switch (chestStatus) {
    case ChestStatus::Got:
      PlaySound(SoundEffect::Close);
      break;
    case ChestStatus::CanGet:
      Claim(rewards);
      break;
    case ChestStatus::CannotGet:
      PlaySound(SoundEffect::Open);
      popups().rewardsDetail->Show(node(), rewards);
      break;
  }
}

void GameUIPlayChest::Claim(std::vector<RewardsParam> rewards) {
  // Changed before anything is granted: until the strip is redrawn, another tap on this cell takes
  // the Got branch and grants nothing.
  chestStatus = ChestStatus::Got;
  // The value Grant returns replaces the entry, so the panel shows that result and not the listed
  // reward.
  for (RewardsParam& reward : rewards) reward = Grant(reward);
  popups().ShowGot(rewards);
  player().StageChestStatusUpdate(chestStage, chestIndex);
  // This only starts the redraw, which counts the chests at the end of the frame, after the status
  // update above.
  gameUIPlay->gameUIPlayChestScroll->DisplayUpdate();
  popups().MaskHide();
  if (player().StageGet() == 0 && !player().TutorialDoneMenuGet(TutorialDoneMenu::WaveChestGet)) {
    player().TutorialDoneMenuSet(TutorialDoneMenu::WaveChestGet);
    gameManager->LogEvent("Tutorial_Menu_WaveChestGet_Done");
  }
  // The top bar is refreshed from the save's callback, not at the moment of the tap.
  player().SaveServerWait(
      {.saveType = SaveType::WaveChestGet, .stageCurrent = chestStage, .stageChestIndex = chestIndex},
      [this] { gameManager->gameUITop->DisplayUpdate(); });
}

}  // namespace tb
