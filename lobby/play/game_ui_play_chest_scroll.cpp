/*
 * Supplies the horizontal chest list with its cells and their number. A redraw adds the earned
 * chests to those that Upcoming derives from the player's progress, and the list then asks for
 * cells by index. The cell turns its index into a chest, calling back GetNextAvailableChestId for
 * those not yet earned. Upcoming is worked out afresh on each call, so there is no cached copy to
 * keep in step with the player data.
 */
#include "lobby/play/game_ui_play_chest_scroll.hpp"

#include <algorithm>

#include "common/tables/game_stage_manager.hpp"
#include "common/yield_cache.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/play/game_ui_play_chest.hpp"

namespace tb {
namespace {

/// The waves at which a stage of full length pays its chests.
constexpr int kChestWaves[kWaveChestsMax] = {8, 16, 20};

}  // namespace

void GameUIPlayChestScroll::Init(GameUIPlay& screen) {
  // Set before the list gets its source, because MakeCell passes the screen on to each new cell.
  gameUIPlay = screen;
  node().Get<RecyclingList>().SetSource(*this);
}

Node& GameUIPlayChestScroll::MakeCell() {
  Node& cell = Spawn("_game/GameUIChestContainer", node());
  cell.At<GameUIPlayChest>("GameUIPlayChest").Init(*gameUIPlay);
  return cell;
}

void GameUIPlayChestScroll::ProvideData(Node& cell, int index) {
  SendMessage(cell.At("GameUIPlayChest"), "ScrollCellIndex", index);
}

Task GameUIPlayChestScroll::DisplayUpdateCoroutine() {
  co_await YieldCache::WaitForEndOfFrame;
  RecyclingList& list = node().Get<RecyclingList>();
  list.totalCount = static_cast<int>(player().playerData.waveChest.size()) + GetAvailableChestCount();
  list.axis = Axis::Horizontal;
  list.RefreshCells();
  list.ScrollToCell(0, 0.5f);
}

std::vector<WaveChest> GameUIPlayChestScroll::Upcoming() const {
  std::vector<WaveChest> chests;
  const int highest = player().StageGet();
  // A tutorial that is won pays no chest, so the walk starts after them.
  for (int stage = std::max(highest, GameCommon::GAME_TUTORIAL_HERO_NEXT_STAGE);
       stage <= GameCommon::GAME_STAGE_MAX; ++stage) {
    const StageInfo* info = gameManager->stageManager().GetByStage(stage);
    // The record counts only for the stage StageGet returns; later ones start from 0. With a
    // record of 10 and three chests, wave 8 is passed, so those of waves 16 and 20 are added.
    const int reached = stage == highest ? player().playerData.highestRecord : 0;
    // A stage without table data adds nothing: info is tested before waveCount is read.
    for (int index = 0; info && index < WaveChestCount(info->waveCount); ++index) {
      if (reached < kChestWaves[index]) chests.push_back({stage, index});
    }
  }
  return chests;
}

std::string GameUIPlayChestScroll::GetNextAvailableChestId(int index) const {
  const std::vector<WaveChest> chests = Upcoming();
  return index >= 0 && index < std::ssize(chests) ? chests[index].Id() : std::string();
}

}  // namespace tb
