// The auto-merge button: one pair after another, until nothing on the standby tiles has a partner left.
#include <algorithm>

#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr float kBeat = 0.01f;

}  // namespace

/// Partners come only from the standby tiles, so the board never loses a hero.
bool GameUICore::AutoMergeIsNotMergable(const Ally& hero, const Ally& candidate) {
  const AllyInfo& info = *candidate.allyInfo;
  return !candidate.isPlaced() || &candidate == &hero || !info.IsTwinOf(*hero.allyInfo) ||
         info.stack >= GameCommon::GAME_BATTLE_HERO_STACK_MAX || candidate.IsOnMoveCooldown() ||
         candidate.IsMoving || info.IsOnBattle();
}

bool GameUICore::AutoMergeIsNotMergableItem(const Item& item, const Item& candidate) {
  const GameItem& kind = *candidate.itemInfo.itemData;
  return !candidate.isPlaced() || &candidate == &item || kind.id != item.itemInfo.itemData->id ||
         kind.isTop || candidate.IsMoving;
}

Ally* GameUICore::AutoMergePartner(const Ally& hero) const {
  return gameWorld->poolAlly.Find(
      [&](const Ally& candidate) { return !AutoMergeIsNotMergable(hero, candidate); });
}

Item* GameUICore::AutoMergePartner(const Item& item) const {
  return gameWorld->poolItem.Find(
      [&](const Item& candidate) { return !AutoMergeIsNotMergableItem(item, candidate); });
}

bool GameUICore::AutoMergeCheck() const {
  const auto hasPartner = [this](const auto& piece) { return AutoMergePartner(piece) != nullptr; };
  return gameWorld->poolAlly.Find(hasPartner) || gameWorld->poolItem.Find(hasPartner);
}

void GameUICore::AutoMergeUpdate() {
  autoMerge->SetActive(!playerDataManager->IsTutorial());
  if (AutoMergeRunning) return;
  const bool canMerge = AutoMergeCheck();
  autoMerge->Get<Button>().SetInteractable(canMerge);
  if (canMerge && autoMergeTween.isAlive()) return;

  Image& glow = autoMerge->At<Image>("backGlow");
  autoMergeTween.Kill();
  glow.color = kWhite.WithAlpha(0);
  if (canMerge) {
    autoMergeTween =
        tween::ColorTo(glow, kWhite, 0.5f).Ease(Ease::Linear).Loops(kForever, Loop::Yoyo).RealTime();
  }
}

void GameUICore::AutoMergeClick() {
  SoundPlay(SoundEffect::Open);
  StartTask(AutoMergeClickRun());
}

Task GameUICore::AutoMergeClickRun() {
  SummonButtonUpdate();
  if (AutoMergeRunning || status == Status::End) co_return;
  AutoMergeRunning = true;
  SummonButtonUpdate();
  autoMerge->Get<Button>().SetInteractable(false);

  do {
    co_await YieldCache::WaitForSeconds(kBeat);
    for (int tile = 0; tile < kTileCount; ++tile) {
      if (Piece* piece = gameWorld->AllyItemGetByPosition(tile)) co_await AutoMergeStep(piece);
    }
    co_await YieldCache::WaitForSeconds(kBeat);
  } while (AutoMergeCheck());

  AutoMergeRunning = false;
  SummonButtonUpdate();
}

Task GameUICore::AutoMergeStep(Handle<Piece> piece) {
  // A move restores the game speed, so none may start in the very frame in which a panel has stopped time.
  do {
    co_await YieldCache::WaitForSeconds(kBeat);
  } while (Time::scale() == 0);
  if (!piece || !piece->isPlaced()) co_return;

  auto* hero = dynamic_cast<Ally*>(piece.get());
  const Handle<Piece> partner = hero ? AutoMergeLaunch(*hero) : AutoMergeLaunch(static_cast<Item&>(*piece));
  if (partner) co_await YieldCache::WaitForSeconds(0.15f);
  // The partner slides in real time: at a high game speed it is still on its way.
  while (partner && partner->IsMoving) co_await Wait::NextFrame();
  allySelected = nullptr;
  TilePositionSelectedUpdate(kSelectedTile);
}

/// Sends the hero's partner, if it has one, onto its tile.
Piece* GameUICore::AutoMergeLaunch(Ally& hero) {
  Ally* partner = AutoMergePartner(hero);
  if (!partner) return nullptr;
  HeroMergeCount(partner->allyInfo->stack + 1);
  SummonButtonUpdate();
  const auto merge = [partner, waiting = Handle<Ally>(hero)] {
    // It can be sold from its detail panel meanwhile.
    if (!waiting || !waiting->isPlaced()) return;
    partner->StackAdd(1, partner->tile(), true);
    waiting->Remove(partner, true);
  };
  partner->Move(hero.tile(), true, true, merge, true);
  return partner;
}

Piece* GameUICore::AutoMergeLaunch(Item& item) {
  Item* partner = AutoMergePartner(item);
  if (!partner) return nullptr;
  ItemMergeCount();
  partner->Move(item.tile(), true, [partner, waiting = Handle<Item>(item)] {
    partner->Levelup();
    waiting->Remove();
  });
  return partner;
}

}  // namespace tb
