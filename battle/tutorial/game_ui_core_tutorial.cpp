#include "battle/tutorial/game_ui_core_tutorial.hpp"

#include <algorithm>

#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_select_item.hpp"
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "common/game_common.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

using enum TutorialStep;

// What the hero tutorial adds to the purse for the summons of wave 2 and the expansion of wave 3.
constexpr int kSummonRubies = 31;
constexpr int kExpandRubies = 150;

struct Recruit {
  int id, stars;
};
constexpr std::array<Recruit, 4> kEquipmentTutorialTeam{{{3, 2}, {1, 1}, {5, 1}, {2, 1}}};

}  // namespace

void GameUICoreTutorial::Describe(Schema<GameUICoreTutorial>& schema) {
  using Tutorial = GameUICoreTutorial;
  schema.Field("equipment", &Tutorial::equipment)
      .Field("merchant", &Tutorial::merchant)
      .Field("pause", &Tutorial::pause)
      .Field("testStep", &Tutorial::testStep)
      .Field("testStartWave", &Tutorial::testStartWave)
      .Handler("ButtonClick", &Tutorial::ButtonClick);
}

void GameUICoreTutorial::Init(GameUICore& core) {
  gameCore = core;
  gameWorld = core.gameWorld;
  playerDataManager = core.playerDataManager;
  Hide();
  OverlayBind();
  OverlayReset();

  const GameItem* starter = core.gameManager->itemManager().GetById(kStarterItemId);
  for (const auto& holder : {equipment, merchant}) {
    auto& card = holder->child(0).Get<GameUICoreSelectItem>();
    card.Init(core, 0, true);
    if (starter) card.SetItem(*starter, holder == equipment, false, false);
  }
}

void GameUICoreTutorial::InitGame() {
  // An earlier tutorial may have been left in the middle of a step.
  StopAllTasks();
  step = None;
  tutorialGameSpeedZero = tutorialMoveBlockEnemy = isWaiting_ = hasReleasedTime_ = false;
  node().SetActive(IsTutorial());
  if (!IsTutorial()) {
    gameCore->PauseButtonShow();
    gameCore->GameSpeedShow();
    return;
  }

  summonCharacterIndex = 0;
  isMerchantPassed = isTutorialHeroDone = isTutorialEquipDone = false;
  gameCore->PauseButtonHide();
  gameCore->GameSpeedHide();
  ButtonsDisable();
  OverlayReset();

  const bool teachesHeroes = playerDataManager->IsTutorialHero();
  isReplay_ = teachesHeroes ? playerDataManager->TutorialHeroRewardIsGot()
                            : playerDataManager->TutorialEquipmentRewardIsGot();
  pause->SetActive(isReplay_);
  // The hand finds its pieces by the order of their making.
  gameWorld->TutorialPoolItemHardClear();
  if (teachesHeroes) {
    gameWorld->TutorialPoolAllyHardClear();
    ShowStep(Hello);
  } else {
    gameCore->battleCount = std::ssize(kEquipmentTutorialTeam);
    for (const Recruit& recruit : kEquipmentTutorialTeam) HeroPlace(recruit.id, recruit.stars);
    ShowStep(HelloEquip);
  }
}

void GameUICoreTutorial::Update() {
  if (gameCore->status == Status::End) {
    Hide();
    return;
  }
  // Resuming from a pause would set the battle running behind an unopened chest.
  pause->SetActive(isReplay_ && !gameCore->chest->IsShow());
  // A touch that the board refuses hides the hand too, and no drop follows to bring it back.
  if (!gameCore->allySelected && !handCoroutine.isRunning()) HandShow();
}

// ---- Steps

void GameUICoreTutorial::TutorialWaveStart() {
  const int wave = gameCore->wave;
  const auto interrupt = [this](TutorialStep next, int rubies) {
    gameCore->AllyMoveCancel(false);
    gameCore->DetailHide();
    TutorialGameSpeedZero();
    if (rubies > 0) gameCore->RubyUpdate(rubies, true, false);
    ShowStep(next);
  };

  // Time is held only where a step will release it. After an early pause the greeting may be over by now.
  if (wave == 1) {
    if (!hasReleasedTime_) TutorialGameSpeedZero();
  } else if (playerDataManager->IsTutorialHero()) {
    if (wave == 2) interrupt(Summon3, kSummonRubies);
    if (wave == 3) interrupt(Expand, kExpandRubies);
  } else if (wave == 2) {
    interrupt(HelloMerchant, 0);
  }
}

void GameUICoreTutorial::ShowStep(TutorialStep next) {
  Log::Info("ShowStep step_ {}", NameOf(next));
  HandHide();
  step = next;
  isWaiting_ = false;
  node().SetActive(true);
  StartTask(StepRun(next));
}

Task GameUICoreTutorial::StepRun(TutorialStep shown) {
  co_await Delay(0.1f);
  if (shown == Merchant && std::exchange(isMerchantPassed, true)) co_return;
  co_await Ask(shown);
  if (step == shown) {
    isWaiting_ = true;
    HandShow();
  }
  gameCore->gameManager->LogEvent(fmt::format("Tutorial_{}_{}", ToInt(shown), NameOf(shown)));
}

void GameUICoreTutorial::ButtonClick() {
  Log::Info("ButtonClick() step {}", NameOf(step));
  if (!IsTutorial() || !std::exchange(isWaiting_, false)) return;
  HandClickHide();
  HandHide();
  StartTask(React(step));
}

void GameUICoreTutorial::Report(std::initializer_list<TutorialStep> steps) {
  if (IsAtAny(steps)) ButtonClick();
}

// ---- What the steps do to the battle

void GameUICoreTutorial::TutorialGameSpeedZero() {
  tutorialGameSpeedZero = true;
  gameCore->GameSpeedZero();
}

void GameUICoreTutorial::TutorialGameSpeedBack() {
  tutorialGameSpeedZero = false;
  hasReleasedTime_ = true;
  // Behind the pause panel it is the player who sets the battle going again.
  if (!gameCore->pause->activeSelf()) gameCore->GameSpeedBack();
}

void GameUICoreTutorial::SummonClick() {
  gameCore->SoundPlay(SoundEffect::CoreHeroMerge);
  if (!playerDataManager->IsTutorialHero()) return;
  if (summonCharacterIndex >= std::ssize(summonCharacterIndexList)) {
    // At a summon step the button would only hand the click back to us.
    const TutorialStep current = std::exchange(step, None);
    gameCore->BuyClick();
    step = current;
    return;
  }
  // The hero comes whether or not the player can pay.
  gameCore->RubyUse(GameCommon::GAME_BATTLE_SUMMON_COST);
  HeroPlace(summonCharacterIndexList[summonCharacterIndex++], 1);
}

void GameUICoreTutorial::HeroPlace(int id, int stars) {
  if (const GameCharacter* hero = gameCore->gameManager->characterManager().FindCharacterById(id)) {
    gameWorld->AllyCreate(*hero, kNoTile, stars);
  } else {
    Log::Error("The tutorial needs hero {}, which the hero table lacks", id);
  }
}

void GameUICoreTutorial::ItemPlace(int id) {
  if (const GameItem* itemData = gameCore->gameManager->itemManager().GetById(id)) {
    gameWorld->ItemCreate(*itemData);
  } else {
    Log::Error("The tutorial needs item {}, which the item table lacks", id);
  }
}

void GameUICoreTutorial::ButtonsDisable() {
  gameCore->ExpandButtonDisable();
  gameCore->SummonButtonDisable();
}

// ---- Questions

bool GameUICoreTutorial::IsTutorial() const { return playerDataManager && playerDataManager->IsTutorial(); }

bool GameUICoreTutorial::IsAtAny(std::initializer_list<TutorialStep> steps) const {
  return std::ranges::find(steps, step) != steps.end() && IsTutorial();
}

bool GameUICoreTutorial::IsTutorialStepSummon() const {
  return IsAtAny({Summon1, Summon2, Summon3, Summon4, Summon5});
}

bool GameUICoreTutorial::IsTutorialBlockDetail() const {
  return IsAtAny({Equip1, Merge, Move, ItemMerge, Equip2});
}

bool GameUICoreTutorial::IsTutorialBlockWaveStart() const {
  return IsAtAny({Equip1, Merge, AllyDetail, ItemMerge, Equip2});
}

bool GameUICoreTutorial::IsChestSkipped(int waveIndex) const {
  // A veteran who replays the hero tutorial has unlocked chests, but one would lie out of reach behind the
  // dim.
  return playerDataManager->IsTutorialHero() || (testStartWave == 1 && waveIndex == 2 && IsTutorial());
}

}  // namespace tb
