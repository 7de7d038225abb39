// The tutorials' script: for every step, how the guide asks and what follows once the player has answered.
#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/panels/game_ui_core_select_item.hpp"
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/world/game_world.hpp"
#include "common/game_common.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

using enum TutorialStep;

// Seconds that a line takes to say.
constexpr float kShortLine = 0.5f;
constexpr float kLine = 0.7f;
constexpr float kLongLine = 1.5f;

/// The merchant opens with this wave's stock.
constexpr int kMerchantWave = 3;
constexpr int kMerchantPrice = 60;

/// The breath between two moves of the guide.
const Wait& Beat() { return Delay(0.2f); }

}  // namespace

// StepRun accepts an answer only after this has finished, so touches during the speech do not
// count. A step that skips DimIn or Enter builds on what the previous reaction left standing;
// changing Hush to Leave there, or the reverse, means changing the opening here too.
Task GameUICoreTutorial::Ask(TutorialStep shown) {
  switch (shown) {
    case Hello:
    case HelloEquip:
    case Prepare:
    case Finish:
      co_await Announce(kMiddle, shown, shown == Prepare ? kLine : kLongLine);
      ButtonShow();
      break;

      // ---- Heroes

    case Summon1:
      // The dim is still dark from Hello, whose reaction sends away only the guide in the middle.
      co_await Enter(kBottom);
      co_await Say(kBottom, Summon1, kShortLine);
      CutOutOn(*gameCore->summonButton);
      break;
    // The same line as Summon1, but this step interrupts a running wave, so the dim and the guide
    // have to be brought in first.
    case Summon3:
      co_await Announce(kBottom, Summon1, kShortLine);
      CutOutOn(*gameCore->summonButton);
      break;
    case Summon2:
    case Summon4:
      // Summon() has cleared the dim, while the guide still stands at the bottom because the last
      // reaction only closed his bubble.
      co_await DimIn();
      co_await Say(kBottom, Summon2, kShortLine);
      CutOutOn(*gameCore->summonButton);
      break;
    case Merge:
      co_await Enter(kTop);
      co_await Say(kTop, Merge, kLine);
      // The answer is a drag on the board, which cannot get through while the dim is active.
      DimSet(false);
      break;
    case Expand:
      co_await Announce(kBottom, Expand, kLine);
      CutOutOn(*gameCore->expandButton);
      break;
    case Summon5:
      // Expand's reaction leaves both the dim and the guide in place, so speaking is enough.
      co_await Say(kBottom, Summon5, kLine);
      CutOutOn(*gameCore->summonButton);
      break;

      // ---- Equipment

    case ItemMerge:
      TutorialGameSpeedZero();
      // The greeting switches its dim off while it is still dark. Without this reset, the next
      // line would black out the screen at once instead of holding touches back unseen for the
      // second that follows.
      Dimed->color = DimedColorNone;
      DimSet(true);
      co_await Delay(1);
      co_await Announce(kTop, ItemMerge, kLine);
      co_await DimedHide();
      co_await Beat();
      DimSet(false);
      break;
    case Equip1:
    case Equip2:
      ButtonsDisable();
      // After Equipment the guide is still at the top, but ItemMerge has sent him away, so only
      // Equip2 calls him in.
      if (shown == Equip2) co_await Enter(kTop);
      co_await Say(kTop, shown, kLine);
      DimSet(false);
      break;
    case HelloMerchant:
      co_await Announce(kBottom, HelloMerchant, kLongLine);
      CutOutOn(*gameCore->shopButton);
      break;
    case Merchant:
      co_await Announce(kTop, Merchant, kLine);
      // The list must not be empty here, since the first entry is taken without a check.
      CutOutOn(gameCore->merchant->itemList.front()->buyButton->node());
      break;

      // ---- Lessons that neither tutorial gives at present

    case Start1:
      co_await DimIn();
      co_await Say(kBottom, Start1, kLine);
      start->SetActive(true);
      break;
    case Start2:
    case Start3:
    case Start4:
    case Start5:
      co_await Announce(kBottom, shown, kLine);
      start->SetActive(true);
      break;
    case Equipment:
      co_await Announce(kTop, Equipment, kLine);
      equipment->SetActive(true);
      break;
    case Move:
      co_await Delay(6);  // Until the enemies have walked out of reach.
      // Enemies and heroes are both held for the lesson; the reaction to Move undoes the two
      // together.
      tutorialMoveBlockEnemy = true;
      gameWorld->AllyStopAttack();
      [[fallthrough]];
    case AllyDetail:
      co_await Enter(kBottom);
      co_await Say(kBottom, shown, kLine);
      DimSet(false);
      break;
    case ItemRemove:
      co_await Delay(1);
      co_await DimIn();
      co_await Say(kBottom, ItemRemove, kLine);
      item->SetActive(true);
      break;

    case MoveDone:
    case AllyDetailDone:
    case None:
      break;
  }
}

// ButtonClick starts this once per answer, having already cleared isWaiting_, so further clicks
// are ignored until the next step has asked. The step keeps its old value meanwhile, unless a case
// changes it.
Task GameUICoreTutorial::React(TutorialStep done) {
  switch (done) {
    case Hello:
    case HelloEquip:
      Log::Info("ButtonClickRun step == TutorialStep.Hello");
      gameCore->SoundPlay(SoundEffect::Open);
      ButtonHide();
      co_await Leave(kMiddle);
      if (done == Hello) {
        ShowStep(Summon1);
      } else {
        // This also records that time was released, so a first wave that starts later does not
        // freeze the battle with no step left to free it.
        TutorialGameSpeedBack();
        DimSet(false);
      }
      break;

      // ---- Heroes

    case Summon1:
    case Summon3:
      gameCore->SummonButtonDisable();
      CutOutOff();
      co_await Hush(kBottom);
      co_await Summon();
      // Summon() let time run so that the hero could land; it is held again before the next
      // question.
      TutorialGameSpeedZero();
      ShowStep(done == Summon1 ? Summon2 : Summon4);
      break;
    case Summon2:
    case Summon4:
      gameCore->SummonButtonDisable();
      CutOutOff();
      co_await Leave(kBottom);
      co_await Summon();
      // The first wave's lesson ends here with time running; TutorialWaveStart picks up with
      // Summon3 on wave 2.
      if (done == Summon2) break;
      TestShortcutTake(done);
      TutorialGameSpeedZero();
      ShowStep(Merge);
      break;
    case Merge:
      // Cleared before the guide leaves, so that the blocks on hero details and wave starts that
      // go with Merge are lifted at once.
      step = None;
      gameCore->RangeTurnOff();
      gameCore->SoundPlay(SoundEffect::CoreHeroMerge);
      DimSet(true);
      co_await Leave(kTop);
      TutorialGameSpeedBack();
      break;
    case Expand:
      gameCore->ExpandButtonDisable();
      CutOutOff();
      co_await Hush(kBottom);
      ShowStep(Summon5);
      break;
    case Summon5:
      isTutorialHeroDone = true;
      CutOutOff();
      co_await Leave(kBottom);
      co_await Summon();
      DimSet(false);
      step = None;
      break;

      // ---- Equipment

    case ItemMerge:
      gameCore->SoundPlay(SoundEffect::CoreHeroMerge);
      DimSet(true);
      co_await Leave(kTop);
      // Time stays held from ItemMerge through this step, until the reaction to Equip2 releases
      // it.
      ShowStep(Equip2);
      break;
    case Equip1:
    case Equip2:
      gameCore->SoundPlay(SoundEffect::CoreItemEquip);
      DimSet(true);
      co_await Leave(kTop);
      if (done == Equip1) {
        ShowStep(Start4);
      } else {
        DimSet(false);
        TutorialGameSpeedBack();
      }
      break;
    case HelloMerchant:
      CutOutOff();
      co_await Leave(kBottom);
      gameCore->merchant->Show(kMerchantWave, false, false);  // It shows the next step once it stands.
      break;
    case Merchant:
      CutOutOff();
      gameCore->merchant->Hide();
      co_await Leave(kTop);
      co_await DimOut();
      ItemPlace(kMerchantItemId);
      gameCore->EmeraldUpdate(-kMerchantPrice, false);
      ShowStep(Finish);
      break;
    case Prepare:
    case Finish:
      gameCore->SoundPlay(SoundEffect::Open);
      if (done == Finish) isTutorialEquipDone = true;
      ButtonHide();
      co_await Leave(kMiddle);
      co_await DimOut();
      DimSet(false);
      // Prepare merely clears the screen; what follows closes the whole tutorial and belongs to
      // Finish.
      if (done == Prepare) break;
      playerDataManager->TutorialDone();
      Hide();
      gameCore->PauseButtonShow();
      gameCore->GameSpeedShow();
      TutorialGameSpeedBack();
      break;

      // ---- Lessons that neither tutorial gives at present

    case Start1:
    case Start2:
    case Start3:
    case Start4:
    case Start5:
      gameCore->SoundPlay(SoundEffect::Open);
      start->SetActive(false);
      co_await Leave(kBottom);
      co_await DimOut();
      gameCore->StartClick();
      // Start2 leads on to Move, Start3 and Start5 put the overlay away, and Start1 and Start4
      // leave it up with a clear dim.
      if (done == Start2) ShowStep(Move);
      if (done == Start3 || done == Start5) {
        DimSet(false);
        Hide();
      }
      break;
    case Equipment:
      TestShortcutTake(done);
      gameCore->SoundPlay(SoundEffect::CoreHeroMerge);
      equipment->SetActive(false);
      gameCore->merchant->Hide();
      co_await Hush(kTop);
      co_await DimOut();
      // The item must be on the board before Equip1 asks, because the hand's drag starts from it.
      ItemPlace(kStarterItemId);
      ShowStep(Equip1);
      break;
    case Move:
      gameCore->SoundPlay(SoundEffect::CoreHeroMove);
      step = MoveDone;
      tutorialMoveBlockEnemy = false;
      gameWorld->AllyStartAttack();
      co_await Leave(kBottom);
      break;
    case AllyDetail:
      gameCore->SoundPlay(SoundEffect::Open);
      step = AllyDetailDone;
      DimSet(true);
      co_await Hush(kBottom);
      ShowStep(ItemRemove);
      break;
    case ItemRemove:
      gameCore->SoundPlay(SoundEffect::Close);
      gameCore->heroDetail->ItemRemove0();
      item->SetActive(false);
      gameCore->heroDetail->Hide();
      co_await Leave(kBottom);
      co_await DimOut();
      ShowStep(ItemMerge);
      break;

    case MoveDone:
    case AllyDetailDone:
    case None:
      break;
  }
}

// ---- Asking: every move is played to its end.

Task GameUICoreTutorial::DimIn() {
  co_await DimedShow();
  co_await Beat();
}

Task GameUICoreTutorial::Enter(Place place) {
  co_await SpeechGuideShow(place);
  co_await Beat();
}

Task GameUICoreTutorial::Say(Place place, TutorialStep line, float seconds) {
  const std::string text = GameCommon::GetString(fmt::format("core.tutorial.{}", NameOf(line)));
  co_await SpeechBubbleShow(place);
  co_await Beat();
  // The text may hold a backslash followed by an n as two characters, which become a real line
  // break here.
  Task speaking = SpeechBubbleText(place, ReplaceAll(text, "\\n", "\n"), seconds);
  co_await speaking;
  co_await Beat();
}

Task GameUICoreTutorial::Announce(Place place, TutorialStep line, float seconds) {
  // In all 1.8 s plus the line: 0.5 for the dim, 0.6 for the guide and 0.7 around the speech, so a
  // 0.7 s line takes 2.5 s.
  co_await DimIn();
  co_await Enter(place);
  co_await Say(place, line, seconds);
}

// ---- Reacting: the moves overlap, so that the player is not kept waiting.

Task GameUICoreTutorial::DimOut() {
  // The fade takes 0.3 s and the beat 0.2 s, so the caller goes on while the last third is still
  // playing.
  StartTask(DimedHide());
  co_await Beat();
}

Task GameUICoreTutorial::Hush(Place place) {
  StartTask(SpeechBubbleHide(place));
  co_await Beat();
}

Task GameUICoreTutorial::Leave(Place place) {
  // The bubble gets a head start of one beat. The caller is free after 0.4 s, though the guide
  // slides on until 0.6 s.
  co_await Hush(place);
  StartTask(SpeechGuideHide(place));
  co_await Beat();
}

Task GameUICoreTutorial::Summon() {
  co_await DimOut();
  SummonClick();
  // Has to come before the wait below, which would not advance while game time stands at zero.
  TutorialGameSpeedBack();
  // In game time: were the battle paused now, the hero would be left in mid-air, where it cannot be picked
  // up.
  co_await YieldCache::WaitForSeconds(0.8f);
}

void GameUICoreTutorial::TestShortcutTake(TutorialStep done) {
  if (done == Equipment && testStep == Equip1) {
    for (int i = 0; i < 2; ++i) SummonClick();
  } else if (done == Summon4 && testStep == Merge) {
    // Four of the five scripted heroes are out by now. The first call places the fifth, and the
    // other two find the list used up and go through the ordinary purchase.
    for (int i = 0; i < 3; ++i) SummonClick();
    Ally* first = gameWorld->TutorialAllyGet(0);
    const GameItem* starter = gameCore->gameManager->itemManager().GetById(kStarterItemId);
    // The badge is redrawn only if the hero accepted the item.
    if (first && starter && first->allyInfo->ItemAdd(*starter)) first->BadgeUpdate();
  }
}

}  // namespace tb
