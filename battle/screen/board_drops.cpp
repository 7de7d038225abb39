// What happens when a held piece is let go over another tile: a move, a swap, a merge or an equip.
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {

// Returns false when the drop is refused, and TouchEnded then sends the hero home. What stands on
// the tile picks the case: nothing means a move, a hero a swap or a merge, an item a swap.
bool GameUICore::Drop(Ally& hero, int tile) {
  Piece* occupant = gameWorld->AllyItemGetByPosition(tile);
  if (!occupant) return DropOnEmptyTile(hero, tile);
  if (auto* other = dynamic_cast<Ally*>(occupant)) return DropOnHero(hero, *other);

  // They would swap, and an item cannot stand on the board.
  if (hero.allyInfo->IsOnBattle()) return false;
  // The item moves first, because it needs the hero's tile as it is before the hero's own move.
  static_cast<Item*>(occupant)->Move(hero.tile(), true, {});
  SoundPlay(SoundEffect::CoreHeroMove);
  hero.Move(tile, false, false, {}, false);
  return true;
}

bool GameUICore::DropOnEmptyTile(Ally& hero, int tile) {
  // Only a hero coming from the standby tiles adds to the number on the board, so one already
  // there may still change tiles when the board is full.
  if (IsBattleTile(tile) && !hero.allyInfo->IsOnBattle() && gameWorld->TileBattleIsFull()) {
    MessageShow(GameCommon::GetString("core.expand.full"));
    ExpandHintShow();
    return false;
  }
  if (tutorial->IsTutorialStep(TutorialStep::Move)) {
    if (tile != GameUICoreTutorial::kMoveTile) return false;
    tutorial->TutorialAllyMove();
  }
  SoundPlay(SoundEffect::CoreHeroMove);
  hero.Move(tile, true, false, {}, true);
  return true;
}

bool GameUICore::DropOnHero(Ally& hero, Ally& other) {
  // Kept now, since below the other hero is either moved off this tile or removed.
  const int tile = other.tile();
  const bool isMerge = hero.allyInfo->IsTwinOf(*other.allyInfo);
  if (!isMerge && tutorial->IsTutorialBlockAllyMove()) return false;
  if (tutorial->IsTutorialStep(TutorialStep::Move) || other.IsOnMoveCooldown()) return false;

  if (!isMerge) {
    SoundPlay(SoundEffect::CoreHeroMove);
    other.Move(hero.tile(), true, false, {}, false);
    hero.Move(tile, false, false, {}, false);
    return true;
  }
  // A full stack refuses the merge before anything is counted, added or removed, so both heroes
  // stay as they were.
  if (hero.allyInfo->stack >= GameCommon::GAME_BATTLE_HERO_STACK_MAX) return false;
  HeroMergeCount(hero.allyInfo->stack + 1);
  hero.StackAdd(1, tile, false);
  other.Remove(&hero, false);
  tutorial->TutorialAllyMerge();
  hero.Move(tile, true, true, {}, true);
  return true;
}

bool GameUICore::Drop(Item& item, int tile) {
  Piece* occupant = gameWorld->AllyItemGetByPosition(tile);
  // On an empty tile the occupant is null and the cast gives null too, so the code goes on to the
  // checks below.
  if (auto* hero = dynamic_cast<Ally*>(occupant)) return DropOnHero(item, *hero);
  if (occupant) {
    DropOnItem(item, static_cast<Item&>(*occupant));
    return true;
  }
  // An item may be dropped on a hero on the board, but it cannot take an empty tile there.
  if (IsBattleTile(tile)) return false;
  SoundPlay(SoundEffect::CoreHeroMove);
  item.Move(tile, true, {});
  return true;
}

void GameUICore::DropOnItem(Item& item, Item& other) {
  // Levelup is tried only once the ids match, because it changes the other item. If it returns
  // false, the two swap places instead.
  if (item.itemInfo.itemData->id == other.itemInfo.itemData->id && other.Levelup()) {
    item.Remove();
    ItemMergeCount();
    GameSpeedBack();
    RecommendHeroStop();
  } else {
    const int tile = other.tile();
    SoundPlay(SoundEffect::CoreHeroMove);
    other.Move(item.tile(), true, {});
    item.Move(tile, false, {});
  }
  tutorial->TutorialItemMerge();
}

bool GameUICore::DropOnHero(Item& item, Ally& hero) {
  // ItemAdd both tests and equips, so it stands last: in the merge step of the tutorial it is not
  // even called.
  if (tutorial->IsTutorialStep(TutorialStep::ItemMerge) || !hero.allyInfo->ItemAdd(*item.itemInfo.itemData)) {
    return false;
  }
  SoundPlay(SoundEffect::CoreItemEquip);
  hero.BadgeUpdate();
  item.Remove();
  tutorial->TutorialEquipItem();
  heroDetail->ShowUpdate();
  GameSpeedBack();
  RecommendHeroStop();
  return true;
}

void GameUICore::HeroMergeCount(int newStack) {
  SoundPlay(SoundEffect::CoreHeroMerge);
  playerDataManager->StartChallengeProgressAdd(StartChallenge::HeroStar, 1, newStack);
  playerDataManager->MissionProgressAdd(Mission::MergeHero, 1);
}

void GameUICore::ItemMergeCount() {
  SoundPlay(SoundEffect::CoreHeroMerge);
  playerDataManager->MissionProgressAdd(Mission::MergeEquipment, 1);
  playerDataManager->StartChallengeProgressAdd(StartChallenge::EquipmentMerge, 1);
}

/// Points at the button that makes room, and flashes the count that says there is none.
void GameUICore::ExpandHintShow() {
  constexpr int kLoops = 6;
  Node& hand = expandButton->At("hand");
  // A hint that is still running is finished before the hand is shown again, since its end would
  // otherwise hide the hand in the middle of the new one.
  tween::Complete(hand);
  HandBob(hand, *expandButton, kLoops).OnComplete([&hand] { hand.SetActive(false); });

  Text& count = widgets_.battleCount->Get<Text>();
  tween::Complete(count);
  count.color = kWhite;
  // Six loops of 0.2 seconds go to red and back three times, so the count is white again after 1.2
  // seconds.
  tween::ColorTo(count, kRed, 0.2f).Loops(kLoops, Loop::Yoyo);
}

}  // namespace tb
