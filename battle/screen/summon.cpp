// The two ways to spend rubies: a random hero of the deck, and one more slot on the board.
#include <fmt/core.h>

#include <algorithm>

#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr int kSummonCost = GameCommon::GAME_BATTLE_SUMMON_COST;
constexpr int kFirstExpandWave = 2;
constexpr int kLastHintStage = 3;

}  // namespace

void GameUICore::BuyClick() {
  // During this step the click belongs to the tutorial alone, and nothing is bought here.
  if (tutorial->IsTutorialStepSummon()) return tutorial->ButtonClick();
  // RubyUse() comes last because it pays: with a full board or a running merge, the check stops
  // before any rubies are spent.
  if (gameWorld->TileAllIsFull() || AutoMergeRunning || !RubyUse(kSummonCost)) return;
  SoundPlay(SoundEffect::CoreHeroMerge);
  gameWorld->AllyCreate(playerDataManager->GetRandomCharacter(), kNoTile, 1);
  SummonButtonUpdate();
}

/// Until its script is over, a tutorial says when the two buttons can be pressed.
bool GameUICore::TutorialOwnsButtons() const {
  return (playerDataManager->IsTutorialHero() && !tutorial->isTutorialHeroDone) ||
         (playerDataManager->IsTutorialEquip() && !tutorial->isTutorialEquipDone);
}

// Also refreshes the selected tile and the automatic merge, so a change of rubies or room needs
// just this call. While a tutorial owns the buttons, none of that happens.
void GameUICore::SummonButtonUpdate() {
  if (TutorialOwnsButtons()) return;
  const bool canPay = ruby >= kSummonCost;
  summonButton->Get<Button>().SetInteractable(canPay && !gameWorld->TileAllIsFull() && !AutoMergeRunning);
  // The colour speaks of the price alone. With enough rubies and a full board, the button is off
  // but the text stays white.
  summonButton->At<Text>("Text 2").color = canPay ? kWhite : kRed;
  TilePositionSelectedUpdate(kSelectedTile);
  AutoMergeUpdate();
  // The hand is only ever hidden here. On stages 1 to 3 it stays as it is.
  if (stage < 1 || stage > kLastHintStage) summonButton->At("hand").SetActive(false);
}

void GameUICore::SummonButtonDisable() { summonButton->Get<Button>().SetInteractable(false); }

// The index is the number of slots already open, so with 4 open, entry 4 is the price of the
// fifth. The clamp still gives a price when all are open, so the table needs kBattleTileCount + 1
// entries.
int GameUICore::ExpandPriceGet() const {
  return GameCommon::GAME_BATTLE_HERO_COUNT_COST[std::clamp(battleCount, 0, kBattleTileCount)];
}

void GameUICore::ExpandClick() {
  // Unlike BuyClick(), this carries on after telling the tutorial, so the slot is still bought
  // below.
  if (tutorial->IsTutorialStep(TutorialStep::Expand)) tutorial->ButtonClick();
  if (battleCount >= kBattleTileCount || !RubyUse(ExpandPriceGet())) return;
  SoundPlay(SoundEffect::Open);
  // Has to follow the payment and precede the updates: the price, the limit and the counter are
  // all read from battleCount.
  ++battleCount;
  BattleCountCostUpdate();
  BattleCountUpdate();
  ExpandButtonUpdate();
  // The new slot may be the only room for a summon.
  SummonButtonUpdate();
}

// Besides the price and the limit, the wave counts: the button stays off before wave 2, though the
// amount is already white if the player can pay.
void GameUICore::ExpandButtonUpdate() {
  if (TutorialOwnsButtons()) return;
  const bool canPay = ruby >= ExpandPriceGet();
  expandButton->Get<Button>().SetInteractable(canPay && battleCount < kBattleTileCount &&
                                              wave >= kFirstExpandWave);
  expandButton->At<Text>("amount").color = canPay ? kWhite : kRed;
}

void GameUICore::ExpandButtonDisable() { expandButton->Get<Button>().SetInteractable(false); }

void GameUICore::BattleCountUpdate() {
  Text& count = widgets_.battleCount->Get<Text>();
  count.SetText(fmt::format("{} / {}", gameWorld->AllyCount(true), battleCount));
  count.color = kWhite;
}

void GameUICore::BattleCountCostUpdate() {
  expandButton->At<Text>("amount").SetText(std::to_string(ExpandPriceGet()));
}

}  // namespace tb
