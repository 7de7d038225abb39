// What the board shows and gives: lit tiles, the range disc, recommendations, and buffs between neighbours.
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"

namespace tb {
namespace {

/// From a hero on the rampart down to just above the ground.
constexpr Vec3 kRangeOffset{0, -1.9f, 0};

}  // namespace

void GameUICore::TilePositionSelectedUpdate(int tilePositionTarget) {
  // kSelectedTile stands for the tile in tilePositionSelected. Other values name the tile under
  // the finger, or none.
  if (tilePositionTarget == kSelectedTile) tilePositionTarget = tilePositionSelected;
  for (int n = 0; n < kTileCount; ++n) TileStatusUpdate(gameWorld->TileGet(n), tilePositionTarget);
}

void GameUICore::TileStatusUpdate(Tile& tile, int tilePosition) {
  const Ally* hero = gameWorld->AllyGetByPosition(tile.tilePosition);
  // A possible merge outranks the selection, so such a hero's tile is highlighted even when it is
  // the selected one.
  if (hero && HasMergePartner(*hero)) return tile.StatusSet(TileStatus::Highlighted);
  // Two tiles can be selected at once: with a piece lifted from tile 2 and the finger over tile 5,
  // both are.
  const bool isSelected = tile.tilePosition == tilePosition || tile.tilePosition == tilePositionSelected;
  tile.StatusSet(isSelected ? TileStatus::Selected : TileStatus::Normal);
}

/// A hero under the finger narrows the search to its own twins.
bool GameUICore::HasMergePartner(const Ally& hero) const {
  const AllyInfo& info = *hero.allyInfo;
  const Ally* held = HeldHero();
  // A full stack has no partner, even beside a twin. With no hero held, the search is open to
  // every other hero, on the board or on standby.
  if (info.stack >= GameCommon::GAME_BATTLE_HERO_STACK_MAX || (held && !held->allyInfo->IsTwinOf(info)))
    return false;
  return gameWorld->poolAlly.Find(
      [&](const Ally& other) { return &other != &hero && other.allyInfo->IsTwinOf(info); });
}

void GameUICore::TileReset() {
  // Both fields are cleared before the repaint, which reads them: a held hero would narrow the
  // highlights, and the old tile would stay selected.
  allySelected = nullptr;
  tilePositionSelected = kNoTile;
  TilePositionSelectedUpdate(kNoTile);
  RangeTurnOff();
}

// Makes the disc on first use and afterwards takes the same one back from whichever hero carries
// it.
void GameUICore::RangeMarkerPark() {
  if (!widgets_.range) widgets_.range = Instantiate("_game/Ally/range", gameWorld->node());
  widgets_.range->SetParent(gameWorld->node());
  widgets_.range->SetPosition(kParkingPlace);
  RangeTurnOff();
}

void GameUICore::RangeShow(Ally& hero) {
  RangeMarkerPark();
  Node& range = *widgets_.range;
  const float diameter = 2 * hero.allyInfo->GetAttackRange();
  range.SetParent(hero.node());
  // Offset and scale are local, so the parent is set first. The attack range is a radius: a range
  // of 3 gives a scale of 6 in x and z, and the tiny y keeps the disc flat.
  range.SetLocalPosition(kRangeOffset);
  range.SetLocalScale({diameter, 0.001f, diameter});
  range.SetActive(true);
}

void GameUICore::RangeTurnOff() {
  if (widgets_.range) widgets_.range->SetActive(false);
}

void GameUICore::RecommendHeroStart() {
  const Item* item = HeldItem();
  if (!item) return;
  for (Ally* hero : gameWorld->poolAlly.Active()) {
    if (hero->allyInfo->allyData->recommend0 == item->itemInfo.itemData->type) hero->RecommendShow();
  }
}

void GameUICore::RecommendHeroStop() {
  for (Ally* hero : gameWorld->poolAlly.Active()) hero->RecommendHide();
}

void GameUICore::PropertyStart() { PropertyStop(); }

void GameUICore::PropertyStop() {
  for (Ally* hero : gameWorld->poolAlly.Active()) hero->PropertyHide();
}

std::span<const int> GameUICore::TileUnitNear(int tilePosition) {
  // The board is three by three, numbered row by row from 0 to 8. Only tiles that share a side are
  // neighbours: the centre, 4, has 1, 3, 5 and 7, while the corner 0 has 1 and 3.
  static const std::array<std::vector<int>, kBattleTileCount> kNeighbours{
      {{1, 3}, {0, 2, 4}, {1, 5}, {0, 6, 4}, {1, 3, 5, 7}, {2, 8, 4}, {3, 7}, {6, 8, 4}, {5, 7}}};
  // Without this check a negative number or a standby tile would index outside the table.
  if (tilePosition < 0 || !IsBattleTile(tilePosition)) return {};
  return kNeighbours[tilePosition];
}

Ally* GameUICore::AllyGetByPosition(int position) const { return gameWorld->AllyGetByPosition(position); }

// Works out all neighbour buffs from nothing. Every hero is reset before the first giver applies a
// skill, since a reset mixed into the second loop would wipe what earlier givers had handed out.
void GameUICore::AllyBuffNearUpdate(bool showEffect) {
  const std::vector<Ally*> heroes = gameWorld->poolAlly.Active();
  // Standby heroes too: one may just have been swapped off the board.
  for (Ally* hero : heroes) hero->BuffNearReset();
  for (Ally* giver : heroes) {
    if (!giver->allyInfo->IsOnBattle()) continue;
    for (const GameSkill& skill : giver->allyInfo->allyData->skillList) {
      if (!IsNearBuff(skill.type)) continue;
      // The giver gets its own buff too, as its tile is not in its list of neighbours.
      giver->BuffNearApply(giver->allyInfo, skill, showEffect);
      for (int tile : TileUnitNear(giver->tile())) {
        if (Ally* neighbour = AllyGetByPosition(tile))
          neighbour->BuffNearApply(giver->allyInfo, skill, showEffect);
      }
    }
  }
}

void GameUICore::AllyRemoved(const Ally& hero) {
  // The disc may hang on this hero's node, and is taken back to the world so that it does not
  // share the hero's fate.
  if (widgets_.range && widgets_.range->IsInside(hero.node())) RangeMarkerPark();
  // Its id now belongs to the survivor of the merge, whom the panel would sell at this hero's price.
  if (heroDetail->allyInfo == hero.allyInfo) heroDetail->Hide();
  AllyBuffNearUpdate(false);
  BattleCountUpdate();
}

}  // namespace tb
