/*
 * Shows the pass as a recycled list of levels and claims everything that is due at once.
 * GameUIPopupPassScroll feeds the list: it spawns cells, hands each row the popup, and points a
 * reused row at a new level. A tap on a row goes back to the popup's GiveRewardAll, whichever
 * level the row shows. What is claimed is held as one number for each track, and the levels up to
 * that number count as claimed.
 */
#include "lobby/goals/game_ui_popup_pass.hpp"

#include "common/tables/lobby_tables.hpp"
#include "common/widgets/game_ui_rewards.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/goals/reward_sum.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr float kScrollSeconds = 0.5f;

// A frame's backgrounds and marks, in the order of their nodes.
enum class Back { Free, Premium, Claimable };
// The values are child positions and must follow the order of the nodes. None is 2, one past the
// two marks, so ShowOnly finds no match and hides both.
enum class Mark { Check, Lock, None };

void ShowOnly(const Node& group, int position) {
  for (int i = 0; i < group.childCount(); ++i) group.child(i).SetActive(i == position);
}

}  // namespace

// ---- The popup

void GameUIPopupPass::Describe(Schema<GameUIPopupPass>& schema) {
  using Self = GameUIPopupPass;
  schema.Field("gameUIPopupPassScroll", &Self::gameUIPopupPassScroll)
      .Field("badgeSlider", &Self::badgeSlider)
      .Field("levelText", &Self::levelText)
      .Field("time", &Self::time)
      .Handler("CloseClick", &Self::CloseClick);
}

void GameUIPopupPass::Init(GameUIPopup&) {
  // The list has to be found first, as the scroll's Init attaches itself to it as its source and
  // sets its length.
  list_ = node().At<RecyclingList>("middle/ScrollRect");
  gameUIPopupPassScroll->Init(*this, *list_);
  Hide();
}

void GameUIPopupPass::Show() {
  // The node goes active first, because DisplayUpdate returns at once on an inactive popup.
  node().SetActive(true);
  DisplayUpdate(true);
  TimerStart();
}

void GameUIPopupPass::DisplayUpdate(bool scroll) {
  if (!IsActive()) return;
  list_->RefreshCells();
  levelText->SetText(std::to_string(player().PassLevel()));
  badgeSlider->SetValue(player().PassLevelPercent());
  // Levels count from 1 and cells from 0, so level 7 is cell 6.
  if (scroll) list_->ScrollToCell(player().PassLevel() - 1, kScrollSeconds);
}

void GameUIPopupPass::GiveRewardAll() {
  const int level = player().PassLevel();
  // The exchange reads the old count and marks everything up to the level as claimed before
  // anything is granted, so a repeated claim finds nothing left. At level 5 with 3 claimed, the
  // loop below pays ids 3 and 4, which are levels 4 and 5. The tracks are counted apart and may
  // lag by different amounts.
  const int freeClaimed = std::exchange(player().playerData.passRewardFree.at(PassType::Normal), level);
  const int premiumClaimed = std::exchange(player().playerData.passRewardPremium.at(PassType::Normal), level);

  std::vector<RewardsParam> rewards;
  for (int id = 0; id < level; ++id) {
    const PassData* row = gameManager->lobbyTables().passData.Find(id);
    if (row && id >= freeClaimed) RewardSumAdd(rewards, {row->freeReward, row->freeAmount});
    if (row && id >= premiumClaimed) RewardSumAdd(rewards, {row->premiumReward, row->premiumAmount});
  }
  for (RewardsParam& reward : rewards) {
    Log::Info("{} {}", NameOf(reward.rewards), reward.amount);
    // Grant's result replaces the entry, so the window opened below shows what Grant returned and
    // not the table's amounts. It must therefore open after this loop.
    reward = Grant(reward);
  }

  gameManager->gameUIPlay->PassButtonUpdate();
  popups().ShowGot(rewards);
  // The bar and the list are redrawn from the save's callback. Passing false leaves the list where
  // the player has scrolled it, and a popup hidden by then skips the redraw.
  player().SaveServerWait({.saveType = SaveType::None}, [this] {
    gameManager->gameUITop->DisplayUpdate();
    DisplayUpdate(false);
  });
}

void GameUIPopupPass::TimeUpdate() {
  const DateTime now = player().TimerGet();
  time->SetText(time_left::Days(player().PassNextGet(now) - now));
}

// ---- The list's source

void GameUIPopupPassScroll::Describe(Schema<GameUIPopupPassScroll>& schema) {
  schema.Field("item", &GameUIPopupPassScroll::item);
}

void GameUIPopupPassScroll::Init(GameUIPopupPass& popup, RecyclingList& list) {
  gameUIPopupPass = popup;
  list.SetSource(*this);
  list.totalCount = totalCount;
}

Node& GameUIPopupPassScroll::MakeCell() {
  Node& cell = Spawn(item.path, node());
  // The row needs the popup before it can be tapped, since RewardGetClick calls through it.
  cell.Get<GameUIPopupPassRow>().Init(*gameUIPopupPass);
  return cell;
}

void GameUIPopupPassScroll::ProvideData(Node& cell, int index) {
  cell.Get<GameUIPopupPassRow>().ScrollCellIndex(index);
}

// ---- A row

void GameUIPopupPassRow::Describe(Schema<GameUIPopupPassRow>& schema) {
  using Self = GameUIPopupPassRow;
  schema.Field("levelText", &Self::levelText)
      .Field("slider", &Self::slider)
      .Field("gray", &Self::gray)
      .Field("line", &Self::line)
      .Field("freeFrameBack", &Self::freeFrameBack)
      .Field("freeFrameStatus", &Self::freeFrameStatus)
      .Field("freeGoods", &Self::freeGoods)
      .Field("premiumFrameBack", &Self::premiumFrameBack)
      .Field("premiumFrameStatus", &Self::premiumFrameStatus)
      .Field("premiumGoods", &Self::premiumGoods)
      .Field("unlockButton", &Self::unlockButton)
      .Handler("RewardGetClick", &Self::RewardGetClick);
}

void GameUIPopupPassRow::ScrollCellIndex(int rowId) {
  // Cells are reused for other levels, so the whole row is drawn again and nothing may be carried
  // over from the last index.
  index = rowId;
  DisplayUpdate();
}

void GameUIPopupPassRow::DisplayUpdate() {
  const int level = index + 1;
  const bool reached = level <= player().PassLevel();
  const bool current = level == player().PassLevel();
  if (levelText) levelText->SetText(std::to_string(level));
  // With the player at level 3, the pieces of levels 1 and 2 are full, that of level 3 is half
  // full and the later ones are empty, so that the line ends in the middle of the current row.
  slider->SetValue(current ? 0.5f : reached ? 1 : 0);
  line->SetActive(current);
  gray->SetActive(!reached);
  unlockButton->SetActive(false);

  const PassData* row = gameManager->lobbyTables().passData.Find(index);
  // A level without a table row hides its goods, but its frames are still drawn.
  freeGoods->node().SetActive(row != nullptr);
  premiumGoods->node().SetActive(row != nullptr);
  if (row) {
    freeGoods->Set({row->freeReward, row->freeAmount}, false);
    premiumGoods->Set({row->premiumReward, row->premiumAmount}, false);
  }

  // The index counts from 0, so a claimed count of 3 covers indexes 0 to 2, which are levels 1 to
  // 3. A player at level 5 then sees levels 4 and 5 as claimable, without a mark. Claimed levels
  // get the plain background and the check, and levels ahead get the plain background with the
  // mark given by `ahead`: none on the free track, the lock on the premium one.
  const auto frameDraw = [&](const Node& backs, const Node& marks, int claimedCount, Back plain, Mark ahead) {
    const bool claimed = index < claimedCount;
    ShowOnly(backs, static_cast<int>(reached && !claimed ? Back::Claimable : plain));
    ShowOnly(marks, static_cast<int>(!reached ? ahead : claimed ? Mark::Check : Mark::None));
  };
  const PlayerDataSafe& record = player().playerData;
  frameDraw(*freeFrameBack, *freeFrameStatus, record.passRewardFree.at(PassType::Normal), Back::Free,
            Mark::None);
  frameDraw(*premiumFrameBack, *premiumFrameStatus, record.passRewardPremium.at(PassType::Normal),
            Back::Premium, Mark::Lock);
}

}  // namespace tb
