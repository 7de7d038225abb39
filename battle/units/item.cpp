/*
 * Runs an item's life on the field: it is created on a tile, picked up, dropped on a tile or sent
 * back, levelled up and removed. The tile number in itemInfo decides where it belongs, since
 * spot() derives the position from it. Creating, levelling and finishing a move each call
 * AutoMergeUpdate.
 */
#include "battle/units/item.hpp"

#include "battle/battle_app.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/ui/image.hpp"

namespace tb {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void Item::Init(GameUICore& core) {
  Bind(core);
  itemFrame = node().At<Image>("canvas/frame");
  item = node().At<Image>("canvas/frame/item");
}

void Item::Create(const GameItem& itemData, int tilePosition) {
  Reset();
  // Has to come before the calls to spot(), which read the tile from here.
  itemInfo = {gameCore->itemInitIDCounter++, &itemData, tilePosition};
  itemFrame->SetEnabled(false);
  item->SetEnabled(true);
  item->sprite = itemData.image;
  node().SetPosition(spot());
  gameCore->EffectItemSummonShow(itemInfo.DeepCopy(), spot());
  IsMoving = false;
  node().SetActive(true);
  gameCore->AutoMergeUpdate();
}

void Item::Reset() { node().SetLocalScale(1); }

void Item::TilePositionSet(int tilePosition, bool /*isMoving*/) { itemInfo.tilePosition = tilePosition; }

int Item::sellPrice() const { return itemInfo.itemData->GetSellPrice(); }

Vec3 Item::spot() const { return gameWorld->TileGet(tile()).node().position(); }

// At the top level nothing changes, neither picture nor effect.
bool Item::Levelup() {
  const GameItem* next = gameCore->gameManager->itemManager().GetNextLevel(*itemInfo.itemData);
  if (!next) return false;
  itemInfo.itemData = next;
  item->sprite = next->image;
  EffectItemStackShow();
  gameCore->AutoMergeUpdate();
  return true;
}

void Item::EffectItemStackShow() { gameCore->EffectItemStackShow(itemInfo.DeepCopy(), node().position()); }

// Slows the game and starts the hero recommendation; Move or MovingCancel must follow to end both.
void Item::Moving() {
  gameCore->GameSpeedSlow();
  StopAllTasks();
  Reset();
  gameCore->RecommendHeroStart();
}

// The tile number was not touched, so the item slides back to where it lay.
void Item::MovingCancel() {
  gameCore->RecommendHeroStop();
  gameCore->GameSpeedBack();
  SlideToSpot(kSlideSeconds, [this] {
    IsMoving = false;
    gameCore->tutorial->HandShow();
  });
}

void Item::Move(int tilePosition, bool isMoving, Callback autoMoveCallback) {
  gameCore->RecommendHeroStop();
  gameCore->GameSpeedBack();
  TilePositionSet(tilePosition, isMoving);
  gameCore->BattleCountUpdate();
  // The caller's callback runs first, while IsMoving is not yet cleared here; the merge check
  // comes last.
  SlideToSpot(kSlideSeconds, [this, autoMoveCallback] {
    if (autoMoveCallback) autoMoveCallback();
    IsMoving = false;
    gameCore->AutoMergeUpdate();
  });
}

void Item::Remove() {
  LeaveField();
  gameWorld->ExtraItemFill();
}

}  // namespace tb
