// A finger on the board: picking a piece up, dragging it, letting it go, and selling it at the screen's foot.
#include <fmt/core.h>

#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_item_detail.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_character.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_query.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// Turns the finger's place on the screen into one in the world.
constexpr std::string_view kDragLayer = "AllyMovingRaycastPlane";

/// From the board camera: the main camera's first child camera, or without one the main camera itself.
Ray BoardRay(Vec2 position) {
  const std::vector<Camera*> cameras = Camera::Main()->node().GetAllBelow<Camera>();
  return cameras[cameras.size() > 1 ? 1 : 0]->ScreenPointToRay(position);
}

Node* BoardObjectAt(Vec2 position) {
  // The drag plane is left out, or the ray could hit it instead of the tile the finger means.
  const std::optional<RayHit> hit = Raycast(BoardRay(position), LayerFilter::Except(kDragLayer));
  return hit ? hit->node : nullptr;
}

int TileOf(const Node& object) {
  // The name is tested before the component is fetched, so objects that are not tiles are never
  // asked for a Tile.
  return object.name.starts_with("tile") ? object.Get<Tile>().tilePosition : kNoTile;
}

}  // namespace

void GameUICore::TouchControl() {
  const std::optional<Touch>& touch = engine().input().touch();
  if (!touch) return;
  switch (touch->phase) {
    case TouchPhase::Began:
      return TouchBegan(touch->position);
    case TouchPhase::Moved:
      return TouchMoved(touch->position);
    case TouchPhase::Ended:
      return TouchEnded(touch->position);
    case TouchPhase::Canceled:
      // A canceled touch chose no tile, so the piece goes home without a request for details.
      return AllyMoveCancel(false);
    case TouchPhase::Stationary:
      return;
  }
}

bool GameUICore::IsPointerOverUIObject() const {
  const std::vector<Node*> hits = UiRaycastAll(engine().input().pointer());
  // A single hit named "item" does not count as UI, so the touch still reaches the board. With a
  // second element under the finger the board is covered, whatever the names are.
  return !hits.empty() && !(hits.size() == 1 && hits.front()->name == "item");
}

bool GameUICore::IsOnSellCanvasArea(Vec2 position) { return position.y < kSellZoneHeight; }

bool GameUICore::MergeObjectIsAlly(const Piece& piece) {
  return dynamic_cast<const Ally*>(&piece) != nullptr;
}

Ally* GameUICore::HeldHero() const { return dynamic_cast<Ally*>(allySelected.get()); }

Item* GameUICore::HeldItem() const { return dynamic_cast<Item*>(allySelected.get()); }

void GameUICore::TouchBegan(Vec2 position) {
  if (IsPointerOverUIObject() || merchant->IsShow() || chest->IsShow() || status == Status::End) return;
  if (AutoMergeRunning) return Log::Info("TouchBegan AutoMergeRunning");
  const Node* object = BoardObjectAt(position);
  if (!object) return;
  DetailHide();
  Log::Info("TouchBegan hit {}", object->name);

  const int tile = TileOf(*object);
  Piece* piece = tile == kNoTile ? nullptr : gameWorld->AllyItemGetByPosition(tile);
  if (!piece) {
    // A touch on an empty tile, or on something that is no tile, clears the selection and the
    // range disc.
    TileReset();
  } else if (auto* hero = dynamic_cast<Ally*>(piece)) {
    PickUp(*hero);
  } else {
    PickUp(static_cast<Item&>(*piece));
  }
}

bool GameUICore::TutorialForbidsPickUp(const Ally& hero) const {
  const GameCharacter* character = hero.allyInfo->allyData;
  // This comes before the single steps, so a block on moves holds for heroes on the board even
  // where a step below would let them be lifted.
  if (hero.allyInfo->IsOnBattle() && tutorial->IsTutorialBlockAllyMove()) return true;
  if (tutorial->IsTutorialStep(TutorialStep::Move)) return character->id != ToInt(Hero::Stacy);
  if (tutorial->IsTutorialStep(TutorialStep::AllyDetail)) {
    const Ally* wanted = gameWorld->TutorialAllyDetailTarget();
    // Characters are compared, not heroes, so any hero of the wanted character will do. Without a
    // target no hero may be lifted.
    return !wanted || wanted->allyInfo->allyData != character;
  }
  return tutorial->IsTutorialStep(TutorialStep::ItemMerge);
}

void GameUICore::PickUp(Ally& hero) {
  if (TutorialForbidsPickUp(hero)) return;
  // A hero the tutorial refuses leaves the pointing hand in place. Past that check the hand goes,
  // even if the hero is still moving or cooling down and is not picked up.
  tutorial->HandHide();
  if (hero.IsMoving || hero.IsOnMoveCooldown()) return;
  Hold(hero);
  hero.DragStart();
  RangeShow(hero);
}

void GameUICore::PickUp(Item& item) {
  if (tutorial->IsTutorialStep(TutorialStep::AllyDetail)) return;
  tutorial->HandHide();
  if (item.IsMoving) return;
  Hold(item);
  item.Moving();
  // An item has no range to show, so a disc left from a hero is put out.
  RangeTurnOff();
}

void GameUICore::Hold(Piece& piece) {
  // Set before the update below, which reads this field in place of kSelectedTile. SellFrameShow
  // in turn needs allySelected, and returns at once without it.
  tilePositionSelected = piece.tile();
  TilePositionSelectedUpdate(kSelectedTile);
  allySelected = piece;
  SellFrameShow(false);
}

void GameUICore::TouchMoved(Vec2 position) {
  if (!allySelected || AutoMergeRunning) return;
  if (const Ally* hero = HeldHero(); hero && hero->IsOnMoveCooldown()) return;
  const bool isSelling = IsOnSellCanvasArea(position);
  SellFrameShow(isSelling);
  // Over the sell strip the piece is scaled to nothing, so it is not dragged further and the tile
  // marks stay as they were.
  if (isSelling) return;

  DetailHide();
  // An object that is no tile gives kNoTile, which takes the mark off the tile last passed over
  // but leaves the piece's own tile marked.
  if (const Node* object = BoardObjectAt(position)) TilePositionSelectedUpdate(TileOf(*object));
  if (const std::optional<RayHit> hit = Raycast(BoardRay(position), LayerFilter::Only(kDragLayer))) {
    Node& held = allySelected->node();
    // Only x and z follow the finger. The piece keeps its height, whatever the height of the drag
    // plane.
    held.SetPosition({hit->point.x, held.position().y, hit->point.z});
  }
}

// The order of the tests decides: first the sell strip, then a place without a tile, then the
// piece's own tile, and last a drop elsewhere. A piece lifted from tile 4 and let go over tile 4
// counts as a tap and asks for its details; over tile 5 it goes to Drop.
void GameUICore::TouchEnded(Vec2 position) {
  if (!allySelected || AutoMergeRunning) return;
  SellFrameHide();
  Ally* hero = HeldHero();
  if (IsOnSellCanvasArea(position)) return hero ? SellHero() : SellItem();

  const Node* object = BoardObjectAt(position);
  if (object) Log::Info("TouchBegan hit {}", object->name);
  const int tile = object ? TileOf(*object) : kNoTile;
  if (tile == kNoTile) return AllyMoveCancel(false);
  if (tile == tilePositionSelected) {
    tutorial->TutorialAllyDetail();
    return AllyMoveCancel(true);
  }
  if (hero && hero->IsOnMoveCooldown()) return;

  const bool accepted = hero ? Drop(*hero, tile) : Drop(*HeldItem(), tile);
  if (!accepted) return AllyMoveCancel(false);
  // Drop has already given the piece its new place, so it is let go without MovingCancel. The
  // selection moves to the new tile before the update reads it.
  allySelected = nullptr;
  tilePositionSelected = tile;
  TilePositionSelectedUpdate(kSelectedTile);
  SummonButtonUpdate();
  tutorial->HandShow();
}

void GameUICore::AllyMoveCancel(bool showDetail) {
  // With nothing held this does nothing, so callers such as FieldSuspend need not check first.
  if (!allySelected) return;
  SellFrameHide();
  const bool mayShowDetail = !tutorial->IsTutorialBlockDetail();
  if (Ally* hero = HeldHero()) {
    showDetail = showDetail && mayShowDetail;
    SoundPlay(showDetail ? SoundEffect::Open : SoundEffect::CoreMoveCancel);
    hero->MovingCancel(showDetail);
  } else {
    // An item that comes back always explains itself.
    SoundPlay(mayShowDetail ? SoundEffect::Open : SoundEffect::CoreMoveCancel);
    if (mayShowDetail) itemDetail->Show(*HeldItem()->itemInfo.itemData);
    HeldItem()->MovingCancel();
  }
  allySelected = nullptr;
  // tilePositionSelected is left alone, so the piece's home tile stays marked although kNoTile is
  // passed.
  TilePositionSelectedUpdate(kNoTile);
}

void GameUICore::SellFrameShow(bool isRed) {
  if (!allySelected) return;
  sellFrameBlack->SetActive(!isRed);
  sellFrameRed->SetActive(isRed);
  // Scale 0 hides the piece while the red frame is up, and the next call with false brings it
  // back.
  allySelected->node().SetLocalScale(isRed ? 0 : 1);

  const bool isHero = MergeObjectIsAlly(*allySelected);
  sellFrame->At("rubyIcon").SetActive(isHero);
  sellFrame->At("emeraldIcon").SetActive(!isHero);
  sellFrameText->Get<Text>().SetText(fmt::format("+{}", allySelected->sellPrice()));
  sellFrame->SetActive(true);
}

void GameUICore::SellFrameHide() {
  sellFrame->SetActive(false);
  // This works only while allySelected is set. If that were cleared first, a piece hidden over the
  // sell strip would stay at scale 0.
  if (allySelected) allySelected->node().SetLocalScale(1);
}

/// The tutorials need their pieces.
bool GameUICore::SaleBegin() {
  SellFrameHide();
  if (playerDataManager->IsTutorial()) {
    MessageShow(GameCommon::GetString("core.tutorail.sell.unavailable"));
    // This lets go of the piece, so a caller that gets false must stop there.
    AllyMoveCancel(false);
    return false;
  }
  SoundPlay(SoundEffect::CoreHeroMove);
  return true;
}

void GameUICore::SellHero() {
  Ally* hero = HeldHero();
  // SaleBegin stands last because it already plays the sale's sound or shows the refusal. A hero
  // that is no longer placed ends the sale before either.
  if (!hero || !hero->isPlaced() || !SaleBegin()) return;
  hero->Remove(nullptr, false);
  RubyUpdate(hero->sellPrice(), true, false);
  TileReset();
  GameSpeedBack();
}

void GameUICore::SellItem() {
  Item* item = HeldItem();
  if (!item || !item->isPlaced() || !SaleBegin()) return;
  // Asked first: a waiting item takes over the piece as soon as it is free.
  const int price = item->sellPrice();
  item->Remove();
  EmeraldUpdate(price, false);
  // Also lets go of the sold piece, so that later touch events do not act on it.
  TileReset();
  SummonButtonUpdate();
  GameSpeedBack();
  RecommendHeroStop();
}

}  // namespace tb
