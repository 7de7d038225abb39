// The course of a battle: its start, and wave after wave of countdown and spawning.
#include <algorithm>

#include "battle/abilities/game_ability_manager.hpp"
#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_ability.hpp"
#include "battle/panels/game_ui_core_damage_meter.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// Too much for the first two heroes, so that the hero tutorial's second wave shows what a merge is worth.
constexpr float kTutorialWave2Health = 650;
// Runs from the kill that clears a boss wave to the preparation of the next one.
constexpr float kBossPauseSeconds = 2.5f;

}  // namespace

void GameUICore::InitGame() {
  Log::Info("InitGame");
  // Comes first, so that no countdown or spawn loop of the previous battle goes on into this one.
  StopAllTasks();
  PoolClear();
  gameWorld->InitGame();
  damageMeter->Reset();
  allyInitIDCounter = itemInitIDCounter = 0;
  RangeMarkerPark();

  // WaveBegin looks at the wave it leaves; null tells it that there is none yet.
  waveInfo = nullptr;
  BackgroundSet();
  InsideMode();
  Show();
  CameraWait();
  gameManager->sound().BgmUpdate();

  BattleValuesReset();
  tutorial->InitGame();
  merchant->InitGame();
  gameManager->abilityManager().InitGame();

  // The starting rubies must follow BattleValuesReset, which sets the balance to 0.
  if (!playerDataManager->IsTutorialEquip()) RubyUpdate(GameCommon::GAME_BATTLE_WAVE_REWARD[0], true, false);
  if (playerDataManager->IsTutorial()) SnapShotSetEmpty();
  ControlsReset();
  WaveReadySelectRun();
}

void GameUICore::BattleValuesReset() {
  // GameOver leaves Status::End behind, and with that WaveReadySelect would return without
  // starting a wave.
  status = Status::WaveClear;
  // Zero is both "no wave yet" and the index of the first entry that WaveBegin will read.
  wave = 0;
  WaveDisplayUpdate();
  ruby = emerald = 0;
  upgradeLevels_.fill(1);
  TileReset();
  battleCount = stageInfo->battleCount;
  hp = hpMax = HP_START;
  eliteChestDrop = false;
  AutoMergeRunning = false;
  startTiles_.clear();
}

// Redraws the controls from values that BattleValuesReset has already set; the zero changes below
// alter no balance and float no label.
void GameUICore::ControlsReset() {
  EmeraldUpdate(0, false);
  SellFrameHide();
  widgets_.health->Get<Slider>().SetValue(0);
  // Needs hp to be reset beforehand: at hp 0 even a change of 0 would go on to the revival or to
  // GameOver.
  hpUpdate(0);
  EnemyCountUpdate(true);
  UpgradeButtonUpdate();
  GameSpeedInit();
  Log::Info("InitGame BattleCountUpdate");
  BattleCountUpdate();
  BattleCountCostUpdate();
  RubyUpdate(0, true, false);
  AutoMergeUpdate();
  widgets_.waveClear->SetLocalScale({1.5f, 0, 1.5f});
  widgets_.countdown->Get<Text>().SetText("");
  widgets_.startNow->SetActive(false);
  MessageHide();

  const bool isTutorial = playerDataManager->IsTutorial();
  shopButton->Get<Button>().SetInteractable(!isTutorial);
  shopButton->At("lock").SetActive(!isTutorial && IsMerchantLocked());
  expandButton->At("hand").SetActive(false);
}

void GameUICore::WaveReadySelectRun() { preparation_ = StartTask(WaveReadySelect()); }

// One round of preparation: advance the wave, swap its title, count down, let the abilities act,
// then start spawning. WaveEnemyCreate or BossKill starts the next round, so the waves form a
// chain of tasks rather than one loop.
Task GameUICore::WaveReadySelect() {
  if (status == Status::Ready || status == Status::End) {
    Log::Info("WaveReadySelect() status {} return", NameOf(status));
    co_return;
  }
  Log::Info("WaveReadySelect() status {}", NameOf(status));
  WaveBegin();

  Text& waveText = widgets_.waveText->Get<Text>();
  tween::Fade(waveText, 0, 0.5f);
  co_await YieldCache::WaitForSeconds(0.5f);
  // WaveBegin has already advanced the number; the text changes only now, when the half-second
  // fade has hidden it.
  WaveDisplayUpdate();
  tween::Fade(waveText, 1, 0.5f);
  co_await YieldCache::WaitForSeconds(0.7f);

  widgets_.portal->SetActive(true);
  if (playerDataManager->IsTutorial()) tutorial->TutorialWaveStart();
  co_await Countdown();
  co_await gameManager->abilityManager().AbilityWaveStart();
  WaveReady();
  playerDataManager->MissionProgressAdd(Mission::WaveClear, 1);
}

void GameUICore::WaveBegin() {
  // Must run before waveInfo moves on, as it asks about the wave just finished. Each stretch up to
  // a boss can thus drop one chest.
  if (waveInfo && waveInfo->isBossWave) eliteChestDrop = false;
  status = Status::Play;
  // Also keeps WaveEnemyAllCreated false during the countdown, so that killing a straggler cannot
  // clear a wave that has not spawned yet.
  waveEnemyCreateCost = 0;
  // The old value is the index and the new one the player's count: the first call reads entry 0
  // and leaves wave at 1. Past the end of the list, at() throws.
  waveInfo = &stageInfo->waveInfos.at(wave++);

  if (waveInfo->isAbilityWave) ability->Show();
  if (FollowsBoss() && !IsMerchantLocked()) {
    merchant->RefreshItem();
    merchant->Show(wave, false, false);
  }
  const auto testerWave = testerWaves_.find(waveInfo);
  // A copy, so the spawn list of this wave is independent of the table and of the tester's map.
  enemyInfos = testerWave == testerWaves_.end() ? waveInfo->enemyInfos : testerWave->second;
  LightChange();
}

// The first wave is excluded because no boss came before it. WaveBegin must have set both wave and
// waveInfo.
bool GameUICore::FollowsBoss() const { return wave != 1 && waveInfo->isStartWave; }

/// After a boss there is a long breather, which the player can cut short.
Task GameUICore::Countdown() {
  const bool isLong = FollowsBoss();
  const int seconds = static_cast<int>(isLong ? GameCommon::GAME_BATTLE_BOSS_WAVE_START_SECONDS
                                              : GameCommon::GAME_BATTLE_WAVE_START_SECONDS);
  Node& startNow = *widgets_.startNow;
  // A tween left from an earlier click would switch the button off when it completes.
  tween::Kill(startNow);
  startNow.SetActive(isLong);
  startNow.Get<Button>().SetInteractable(true);
  startNow.SetLocalScale(0);
  startNowButtonClicked = false;

  for (int i = 0; i < seconds; ++i) {
    // With 3 seconds the display shows 2, 1 and 0, each for one second.
    time = seconds - i - 1;
    CountdownShow();
    // The click is looked at once per step, so it can take up to a second to act.
    if (isLong && startNowButtonClicked) break;
    // The first second is split in two halves to bring the button in midway; the countdown's
    // length stays the same.
    if (isLong && i == 0) {
      co_await YieldCache::WaitForSeconds(0.5f);
      tween::Scale(startNow, 1, 0.3f).Ease(Ease::OutBack);
      co_await YieldCache::WaitForSeconds(0.5f);
    } else {
      co_await YieldCache::WaitForSeconds(1);
    }
  }
  widgets_.countdown->Get<Text>().SetText("");
  startNow.SetActive(false);
}

// Only raises the flag that Countdown polls. The button is disabled at once, so a second click
// cannot restart the shrinking.
void GameUICore::StartNowClick() {
  Node& startNow = *widgets_.startNow;
  startNow.Get<Button>().SetInteractable(false);
  startNowButtonClicked = true;
  tween::Kill(startNow);
  tween::Scale(startNow, 0, 0.3f).Ease(Ease::InBack).OnComplete([&startNow] { startNow.SetActive(false); });
}

void GameUICore::WaveReady() {
  ExpandButtonUpdate();
  SummonButtonUpdate();
  WaveStart();
}

void GameUICore::WaveStart() {
  if (status == Status::End) return;
  status = Status::Play;
  // Two spawn loops would both add to waveEnemyCreateCost and use up the wave too early.
  spawning_.Stop();
  spawning_ = StartTask(WaveEnemyCreate());
}

void GameUICore::StartClick() {
  startTiles_.clear();
  for (const Ally* hero : gameWorld->poolAlly.Active()) {
    if (hero->allyInfo->IsOnBattle()) startTiles_[hero->allyInfo->id] = hero->tile();
  }
  WaveStart();
}

// Spawns until the costs add up to a whole wave: entries costing 0.25 each make four enemies. The
// wait also follows the last spawn, so the next preparation starts one interval after it.
Task GameUICore::WaveEnemyCreate() {
  while (!WaveEnemyAllCreated()) {
    const EnemyInfo entry = NextEnemyEntry();
    EnemyInfo spawned = entry;
    if (playerDataManager->IsTutorialHero() && wave == 2) {
      spawned = enemyInfos.front();
      spawned.health = kTutorialWave2Health;
    }
    EnemyGet(spawned);
    // Counts the listed entry, not the tutorial's substitute, so the length of the wave is
    // unchanged.
    waveEnemyCreateCost += entry.CostGet();
    EnemyCountUpdate(false);
    co_await YieldCache::WaitForSeconds(entry.enemyData->createInterval);
  }
  // The next countdown runs while these enemies still walk.
  if (!WaitsForClear()) WaveReadySelectRun();
}

/// The entries come in list order, each for an equal share of the wave.
const EnemyInfo& GameUICore::NextEnemyEntry() const {
  const float share = 1.f / static_cast<float>(enemyInfos.size());
  for (std::size_t i = 0; i < enemyInfos.size(); ++i) {
    // With two entries the bounds are 0.5 and 1. At a cost of 0.25 per enemy, the first entry
    // serves 0 and 0.25, the second 0.5 and 0.75.
    if (waveEnemyCreateCost < share * static_cast<float>(i + 1)) return enemyInfos[i];
  }
  // Reached if rounding leaves the last bound at or below the cost; an empty list throws here.
  return enemyInfos.at(0);
}

bool GameUICore::IsFinalWave() {
  // Not a mere query: it also pulls wave back to the stage's count, for example from 21 to 20.
  wave = std::min(wave, stageInfo->waveCount);
  return wave == stageInfo->waveCount;
}

bool GameUICore::WaitsForClear() {
  return IsFinalWave() || (waveInfo->isBossWave && !playerDataManager->IsTutorial());
}

bool GameUICore::IsMerchantLocked() const {
  return playerDataManager->StageGet() < GameCommon::GAME_TUTORIAL_EQUIP_NEXT_STAGE;
}

/// An enemy has died, and it may have been the last.
void GameUICore::WaveClearCheck() {
  // Enemies may run out between two spawns, so an empty path counts only once the whole wave has
  // been created.
  if (status == Status::End || hp <= 0 || !WaveEnemyAllCreated() || EnemyCount() > 0) return;
  if (IsFinalWave()) {
    GameOver(false);
  } else if (WaitsForClear()) {
    // Other waves need nothing here, since WaveEnemyCreate starts their successor itself.
    preparation_ = StartTask(BossKill());
  }
}

Task GameUICore::BossKill() {
  status = Status::WaveClear;
  // Its last wait could outlast the pause, and would then spawn the next wave ahead of its countdown.
  spawning_.Stop();
  co_await YieldCache::WaitForSeconds(kBossPauseSeconds);
  WaveReadySelectRun();
}

}  // namespace tb
