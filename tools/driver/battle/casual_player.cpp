/*
 * Picks and makes one move at a time on the battle board, by touch. `Act` tries merging,
 * arranging, equipping, spending and selling in that order, and the first step to make a move ends
 * the turn. Choices rest on `ValueOn`, a hero's plain damage weighted by the path it reaches,
 * whose costly part is measured once and kept in `pathInReach_`. Heroes to be moved come from
 * `ReadyHeroes`, and the drags all go through `DragTo`.
 */
#include "tools/driver/battle/casual_player.hpp"

#include <algorithm>
#include <cmath>

#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/scene/path.hpp"
#include "engine/ui/ui_query.hpp"
#include "player/player_data_manager.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/finger.hpp"

namespace tb::driver {
namespace {

constexpr Vec2 kSellPoint{500, 100};
/// An area shot is reckoned to catch this many.
constexpr float kAreaVictims = 1.8f;
/// A move has to promise this much more, or the heroes would be shuffled for ever.
constexpr float kWorthMoving = 1.12f;
/// Each hero in reserve makes the player willing to pay this much more for a slot.
constexpr int kSlotPricePerReserve = 150;

float Strength(const Ally& hero) {
  // By the record without its buffs, which come and go.
  AllyInfo plain = *hero.allyInfo;
  // Only the local record is changed, so the hero keeps its buffs.
  plain.attackPowerMultiplier = plain.attackSpeedMultiplier = 1;
  const bool isArea = plain.GetAttackType() != GameCommon::GAME_HERO_ATTACK_TYPE_SINGLE_CODE;
  // Speed divides, so it counts as the time between attacks: power 30 at speed 1.5 gives 20, or 36
  // for an area attack.
  return plain.GetAttackPower() / plain.GetAttackSpeed() * (isArea ? kAreaVictims : 1);
}

bool HasRoomFor(const Ally& hero, const GameItem& item) {
  const AllyInfo::Items& held = hero.allyInfo->items();
  // A hero with full hands can still take an item if it already holds the same one and that one is
  // not a top item. The match is by address, so `item` has to be the very object that the held
  // list points to.
  return held.size() < AllyInfo::kItemsMax || (!item.isTop && std::ranges::count(held, &item) > 0);
}

}  // namespace

bool CasualPlayer::Act() {
  if (battle_->AutoMergeRunning) return false;
  // The short circuit keeps this to one move a call. The button to start early comes last, when
  // there is nothing left to do on the board.
  return Merge() || Arrange() || Equip() || Spend() || MakeRoom() ||
         TapIfReachable(driver_, battle_->node().At("SafeArea/top/startNow"));
}

bool CasualPlayer::Merge() {
  if (TapIfReachable(driver_, *battle_->autoMerge)) return true;
  // Two on the board are stronger apart, unless somebody can take the freed slot.
  const bool canRefill = battle_->gameWorld->AllyCount(false) > 0;
  const std::vector<Ally*> heroes = ReadyHeroes();
  for (const Ally* hero : heroes) {
    if (hero->allyInfo->stack >= GameCommon::GAME_BATTLE_HERO_STACK_MAX) continue;
    if (hero->allyInfo->IsOnBattle() && (!canRefill || battle_->tutorial->IsTutorialBlockAllyMove()))
      continue;
    for (const Ally* twin : heroes) {
      // The strict comparison takes each pair once, keeps a hero from being its own twin, and
      // drags toward the lower tile: twins on 3 and 12 mean a drag from 12 to 3.
      if (twin->tile() < hero->tile() && twin->allyInfo->IsTwinOf(*hero->allyInfo)) {
        return DragTo(hero->tile(), twin->tile());
      }
    }
  }
  return false;
}

bool CasualPlayer::Arrange() {
  const GameWorld& world = *battle_->gameWorld;
  const bool isBoardLocked = battle_->tutorial->IsTutorialBlockAllyMove();
  float bestGain = 0;
  int from = kNoTile, to = kNoTile;
  for (const Ally* hero : ReadyHeroes()) {
    const bool isFielded = hero->allyInfo->IsOnBattle();
    for (int tile = 0; tile < kBattleTileCount; ++tile) {
      const Ally* other = world.AllyGetByPosition(tile);
      // While the tutorial locks the board, a hero from the reserve may still go to an empty tile,
      // but nobody on the board is moved or swapped out.
      if (isBoardLocked && (isFielded || other)) continue;
      // An occupied tile means a swap, so its hero must be free to move and must not be a twin,
      // since twins are left to `Merge`. An empty tile is closed to the reserve once the slots are
      // full, but a fielded hero may still shift to it, as that adds nobody to the board.
      if (other ? other->IsMoving || other->IsOnMoveCooldown() || other->allyInfo->IsTwinOf(*hero->allyInfo)
                : !isFielded && world.TileBattleIsFull()) {
        continue;
      }
      const float now = ValueOn(*hero, hero->tile()) + (other ? ValueOn(*other, tile) : 0);
      const float then = ValueOn(*hero, tile) + (other ? ValueOn(*other, hero->tile()) : 0);
      // Both heroes of a swap are counted. If they are worth 100 now, 110 is turned down and 115
      // passes with a gain of 15. Where the present worth is 0, as for a lone hero in reserve, any
      // positive worth passes.
      if (then > now * kWorthMoving && then - now > bestGain) {
        bestGain = then - now;
        from = hero->tile();
        to = tile;
      }
    }
  }
  return from != kNoTile && DragTo(from, to);
}

bool CasualPlayer::Equip() {
  for (const Item* piece : battle_->gameWorld->poolItem.Active()) {
    const GameItem& item = *piece->itemInfo.itemData;
    const Ally* best = nullptr;
    // A hero in reserve is worth 0 and so never beats this start, which keeps items for the board.
    float bestValue = 0;
    for (const Ally* hero : ReadyHeroes()) {
      // The type recommended for a hero counts double: a hero worth 60 that suits the item beats
      // one worth 100 that does not.
      const float value =
          ValueOn(*hero, hero->tile()) * (hero->allyInfo->allyData->recommend0 == item.type ? 2 : 1);
      if (value > bestValue && HasRoomFor(*hero, item)) {
        best = hero;
        bestValue = value;
      }
    }
    if (best && !piece->IsMoving) return DragTo(piece->tile(), best->tile());
  }
  return false;
}

bool CasualPlayer::Spend() {
  const GameWorld& world = *battle_->gameWorld;
  // With 3 heroes in reserve the player pays up to 450 for a slot. While a slot is wanted the
  // summon button is left alone, even if the expand button cannot be tapped yet.
  const bool wantsSlot = battle_->wave > 1 && battle_->battleCount < kBattleTileCount &&
                         world.TileBattleIsFull() &&
                         world.AllyCount(false) * kSlotPricePerReserve >= battle_->ExpandPriceGet();
  return TapIfReachable(driver_, wantsSlot ? *battle_->expandButton : *battle_->summonButton);
}

/// With every tile taken, an item that nobody can carry goes first, then the weakest hero in reserve.
bool CasualPlayer::MakeRoom() {
  const GameWorld& world = *battle_->gameWorld;
  if (!world.TileAllIsFull() || battle_->playerDataManager->IsTutorial()) return false;
  if (const auto items = world.poolItem.Active(); !items.empty())
    return DragTo(items.front()->tile(), std::nullopt);
  std::vector<Ally*> reserve = ReadyHeroes();
  std::erase_if(reserve, [](const Ally* hero) { return hero->allyInfo->IsOnBattle(); });
  // `std::ranges::min` needs at least one element, and heroes that are moving or cooling down are
  // missing from the list.
  if (reserve.empty()) return false;
  return DragTo(std::ranges::min(reserve, {}, [](const Ally* hero) { return Strength(*hero); })->tile(),
                std::nullopt);
}

float CasualPlayer::ValueOn(const Ally& hero, int tile) {
  // A hero is busy much of the time anyway, so twice the path is worth well under twice as much.
  return IsBattleTile(tile) ? Strength(hero) * std::sqrt(PathInReach(tile, hero.allyInfo->GetAttackRange()))
                            : 0;
}

float CasualPlayer::PathInReach(int tile, float range) {
  constexpr float kStep = 0.25f;
  // The map is never cleared, so an answer holds for the player's whole life and relies on the
  // path and the tiles staying where they are. A changed range is a new key and is measured
  // afresh.
  const auto [entry, isNew] = pathInReach_.try_emplace({tile, range}, 0.f);
  if (isNew) {
    const BezierPath& path = *battle_->monsterPath;
    const Vec3 ground = battle_->gameWorld->TileGet(tile).node().position() * Vec3(1, 0, 1);
    for (float distance = 0; distance < path.length(); distance += kStep) {
      // Each sample in range stands for one step of path, so 12 samples make a reach of 3. The
      // tile's height is left out of the distance.
      if (glm::distance(path.PointAtDistance(distance), ground) <= range) entry->second += kStep;
    }
  }
  return entry->second;
}

std::vector<Ally*> CasualPlayer::ReadyHeroes() const {
  return battle_->gameWorld->poolAlly.Where(
      [](const Ally& hero) { return hero.isPlaced() && !hero.IsMoving && !hero.IsOnMoveCooldown(); });
}

/// With no tile to go to, the piece is sold.
bool CasualPlayer::DragTo(int fromTile, std::optional<int> toTile) {
  const Vec2 from = TilePoint(*battle_, fromTile);
  // With UI over the starting point the touch would not reach the piece. Answering false lets
  // `Act` go on to its next step.
  if (UiRaycast(from)) return false;
  Drag(driver_, from, toTile ? TilePoint(*battle_, *toTile) : kSellPoint);
  return true;
}

}  // namespace tb::driver
