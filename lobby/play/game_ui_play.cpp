/*
 * Runs the lobby's play screen: choosing a stage, opening the menus around it and starting a
 * battle. Init finds the nodes and must come first. Show puts the screen up, StageUpdate redraws
 * what depends on the chosen stage, and EntryRun opens and announces the menus that progress has
 * unlocked. A play click goes through PlayClickConfirm to BattleStartRun, which closes the
 * shutter, takes the energy, saves and only then sets up the battle.
 */
#include "lobby/play/game_ui_play.hpp"

#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "common/widgets/extensions.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/localization.hpp"
#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/time.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/bars/game_ui_bottom.hpp"
#include "lobby/goals/game_ui_popup_mail.hpp"
#include "lobby/goals/game_ui_popup_mission.hpp"
#include "lobby/goals/game_ui_popup_pass.hpp"
#include "lobby/goals/game_ui_popup_start_challenge.hpp"
#include "lobby/goals/roulette_reward.hpp"
#include "lobby/play/game_ui_play_chest.hpp"
#include "lobby/play/game_ui_play_chest_scroll.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"

namespace tb {
namespace {

// Compared with StageGet(), not with the stage chosen on the screen: the roulette button appears
// from 2 upward.
constexpr int kRouletteUnlockStage = 2;
// How long play clicks are ignored after coming back from a battle, in real seconds.
constexpr float kDoubleTapSeconds = 0.5f;

}  // namespace

void GameUIPlay::Describe(Schema<GameUIPlay>& schema) {
  using Self = GameUIPlay;
  schema.Field("missionButton", &Self::missionButton)
      .Field("startChallengeButton", &Self::startChallengeButton)
      .Field("moreMenuList", &Self::moreMenuList)
      .Field("moreMenuButton", &Self::moreMenuButton)
      .Field("mailButton", &Self::mailButton)
      .Field("settingButton", &Self::settingButton)
      .Field("battleNormal", &Self::battleNormal)
      .Field("battleTutorial", &Self::battleTutorial)
      .Field("battleButton", &Self::battleButton)
      .Field("rouletteButton", &Self::rouletteButton)
      .Field("passButton", &Self::passButton)
      .Field("passButtonFx", &Self::passButtonFx)
      .Field("passButtonSlider", &Self::passButtonSlider)
      .Field("passButtonLevelText", &Self::passButtonLevelText)
      .Field("rewardChestPrefab", &Self::rewardChestPrefab)
      .Handler("PlayClick", &Self::PlayClick)
      .Handler("StageLeftClick", &Self::StageLeftClick)
      .Handler("StageRightClick", &Self::StageRightClick)
      .Handler("MoreMenuClick", &Self::MoreMenuClick)
      .Handler("MoreMenuHideClick", &Self::MoreMenuHideClick)
      .Handler("MailClick", &Self::MailClick)
      .Handler("SettingClick", &Self::SettingClick)
      .Handler("StartChallengeClick", &Self::StartChallengeClick)
      .Handler("RouletteClick", &Self::RouletteClick)
      .Handler("MissionClick", &Self::MissionClick)
      .Handler("PassClick", &Self::PassClick)
      .Handler("BackgroundClick", &Self::BackgroundClick);
}

void GameUIPlay::Init(LobbyApp& app) {
  Bind(app);
  stageText = node().At<Text>("SafeArea/stage");
  highestRecord = node().At<Text>("SafeArea/highestRecord");
  stageRight = node().At("SafeArea/stageRight");
  stageLeft = node().At("SafeArea/stageLeft");
  chestList = node().At("SafeArea/rewards");
  rewardChest = node().At("SafeArea/rewardChest");
  rewardChestContent = rewardChest->At("scroll/Viewport/Content");
  gameUIPlayChestScroll = rewardChest->At<GameUIPlayChestScroll>("scroll");
  gameUIPlayChestScroll->Init(*this);
  engine().localization().changed.Connect(*this, [this] {
    // The language can change before the application has finished its own start; the texts are
    // then left to the first Show.
    if (gameManager->IsInitDone()) TextUpdate();
  });
}

void GameUIPlay::Show() {
  Time::SetScale(1);
  GameUICore& battle = *gameManager->battleScreen();
  // Taken before the battle's node is switched off below, after which the battle would no longer
  // count as shown.
  const bool isBackFromBattle = battle.IsShow();
  // The camera and the light go by which screen is up.
  battle.node().SetActive(false);
  battle.BackgroundSet();
  battle.CameraWait();
  battle.OutsideMode();
  gameManager->ScreenShow(node());
  // PlayClick ignores clicks while this task runs, so a stray second tap from leaving the battle
  // does not start another one.
  if (isBackFromBattle) settling_ = StartTask(SettleRun());
  StageUpdate();

  GameUIBottom& tabs = *gameManager->gameUIBottom;
  // At most one lesson is started per Show, the shop's before the hero's. If both are due, the
  // hero's has to wait for a later Show.
  if (popups().TutorialIsDue(TutorialDoneMenu::ShopSummon)) {
    popups().TutorialShow(tabs.Tab(GameMenu::Shop), TutorialDoneMenu::ShopSummon, 0);
  } else if (popups().TutorialIsDue(TutorialDoneMenu::HeroLevelUp)) {
    popups().TutorialShow(tabs.Tab(GameMenu::Hero), TutorialDoneMenu::HeroLevelUp, 0);
  }

  player().MissionRedDotUpdate();
  player().StartChallengeRedDotUpdate();
  player().MailRedDotUpdate();
  PassButtonUpdate();
  moreMenuList->SetActive(false);
  gameUIPlayChestScroll->DisplayUpdate();
  tabs.ShopRedDotUpdate();
  StartTask(EntryRun());
}

// Sets the buttons by the player's progress first, then collects the menus to announce. On most
// visits the list is empty and the task ends there.
Task GameUIPlay::EntryRun() {
  std::vector<NewMenuType> news;
  // The step is marked as done when the menu is queued, not when its announcement has been seen,
  // so another Show in the meantime does not queue it again.
  const auto announceOnce = [&](bool unlocked, TutorialDoneMenu step, NewMenuType menu) {
    if (!unlocked || player().TutorialDoneMenuGet(step)) return;
    player().TutorialDoneMenuSet(step);
    news.push_back(menu);
  };
  const bool missions = !player().MissionIsLocked();
  missionButton->At("lock").SetActive(!missions);
  startChallengeButton->SetActive(!player().StartChallengeIsLocked() &&
                                  !player().StartChallengeDisplayEnded());
  rouletteButton->SetActive(player().StageGet() >= kRouletteUnlockStage);
  announceOnce(missions, TutorialDoneMenu::NewMenuMission, NewMenuType::Mission);
  // The pass opens together with the missions, so their first unlocking queues two announcements,
  // Mission and then Pass.
  announceOnce(missions, TutorialDoneMenu::NewMenuPass, NewMenuType::Pass);
  // This and the roulette's check read the button's own state, so the buttons must have been set
  // above.
  announceOnce(startChallengeButton->activeSelf(), TutorialDoneMenu::NewMenuStartChallenge,
               NewMenuType::StartChallenge);
  announceOnce(rouletteButton->activeSelf(), TutorialDoneMenu::NewMenuRoulette, NewMenuType::Roulette);
  if (news.empty()) co_return;

  const TaskHandle announcement = popups().StartTask(popups().NewMenuShowListRun(std::move(news)));
  co_await announcement;
  co_await YieldCache::WaitForSeconds(0.3f);
}

// Either tutorial counts as unfinished until its reward has been collected. Meanwhile the way to
// the next stage stays hidden, and PlayClick starts without asking.
bool GameUIPlay::TutorialIsUnfinished() const {
  return (player().IsTutorialHero() && !player().TutorialHeroRewardIsGot()) ||
         (player().IsTutorialEquip() && !player().TutorialEquipmentRewardIsGot());
}

// Called by Show and after each stage step, since background, texts, arrows, deck and battle
// button all follow the chosen stage.
void GameUIPlay::StageUpdate() {
  gameManager->battleScreen()->BackgroundSet();
  TextUpdate();
  stageRight->SetActive(!player().StageCurrentIsMax() && !TutorialIsUnfinished());
  stageLeft->SetActive(!player().StageCurrentIsMin());
  gameManager->battleWorld()->PlaySceneDeckShow();
  BattleUpdate();
  popups().HandUpdate();
}

// Kept apart from StageUpdate so that a change of language can redraw the texts alone.
void GameUIPlay::TextUpdate() {
  stageText->SetText(player().StageDisplay());
  highestRecord->SetText(player().HighestRecordDisplay());
}

void GameUIPlay::BattleUpdate() {
  // At GAME_STAGE_MAX itself the button still shows; one stage beyond, there is no battle to start
  // and it goes.
  battleButton->SetActive(player().StageCurrentGet() <= GameCommon::GAME_STAGE_MAX);
  battleTutorial->SetActive(BattleIsTutorial());
  battleNormal->SetActive(!BattleIsTutorial());
}

void GameUIPlay::PassButtonUpdate() {
  passButton->SetActive(!player().MissionIsLocked());
  // The pass shares the missions' lock. While it is hidden, its level, slider and dot are left as
  // they were.
  if (!passButton->activeSelf()) return;
  // One claimable reward on either track is enough to light both the effect and the dot.
  const bool claimable = player().PassRewardFreeIsPossible() || player().PassRewardPremiumIsPossible();
  passButtonLevelText->SetText(std::to_string(player().PassLevel()));
  passButtonSlider->SetValue(player().PassLevelPercent());
  passButtonFx->SetActive(claimable);
  TransformExtensions::RedDotActive(*passButton, claimable);
}

void GameUIPlay::ChestPopupHideAll() {
  for (GameUIPlayChest* cell : chestList->GetAllBelow<GameUIPlayChest>()) {
    if (cell->isLive()) cell->HidePopup();
  }
}

void GameUIPlay::StageLeftClick() {
  PlaySound(SoundEffect::Open);
  player().StageLeft();
  StageUpdate();
}

void GameUIPlay::StageRightClick() {
  // The mask is taken away before the step, as in PlayClick; StageLeftClick leaves it alone.
  popups().MaskHide();
  PlaySound(SoundEffect::Open);
  player().StageRight();
  StageUpdate();
}

// Does nothing but wait: that it is still running is the signal PlayClick looks at. Real time
// keeps the pause the same at any time scale.
Task GameUIPlay::SettleRun() { co_await YieldCache::WaitForSecondsRealTime(kDoubleTapSeconds); }

void GameUIPlay::PlayClick() {
  if (settling_.isRunning()) return;
  popups().MaskHide();
  // The furthest stage, or a tutorial still to be finished, starts at once. An earlier stage has
  // already been cleared, so the player is asked first.
  if (player().StageCurrentIsMax() || TutorialIsUnfinished()) return PlayClickConfirm();
  popups().confirm->Show(
      GameCommon::GetString("play.alreadyCleared.title"),
      GameCommon::GetString("play.alreadyCleared.message"), [this] { PlayClickConfirm(); }, true,
      GameCommon::GetString("play.battle"));
}

void GameUIPlay::PlayClickConfirm() {
  // Tutorial battles cost no energy, so they skip the check. For the others this only looks
  // whether the energy is there; BattleStartRun takes it.
  if (!BattleIsTutorial()) {
    const bool payable = player().EnergyPlayIsPossible();
    PlaySound(payable ? SoundEffect::Open : SoundEffect::Close);
    if (!payable) return EnergyNotEnough();
  }
  StartTask(BattleStartRun());
}

void GameUIPlay::EnergyNotEnough() { popups().MessageShow(GameCommon::GetString("play.energy.notEnough")); }

// The energy is paid only once the shutter has closed, so that a start that is called off has cost nothing.
Task GameUIPlay::BattleStartRun() {
  // Remembered before the shutter moves, so that a failure during the closing can be told from
  // older ones: 2 before and 3 after calls the start off with no energy spent.
  const int failures = popups().FailureCount();
  co_await popups().ShutterShow();
  // The server has failed meanwhile: its dialog waits to be answered over the lobby, where nothing is lost.
  if (popups().FailureCount() != failures) co_return popups().ShutterHide(false);
  // The energy is tested again as it is paid, since it may have changed while the shutter closed.
  // For a tutorial battle the first condition already fails, so EnergyPlay is not called.
  if (!BattleIsTutorial() && !player().EnergyPlay()) {
    popups().ShutterHide(false);
    co_return EnergyNotEnough();
  }
  // Saved after the payment, so the save includes it. The battle is set up in the callback, and
  // the shutter opens only after InitGame, which keeps the switch out of sight.
  player().SaveServerWait({.saveType = SaveType::GameStart}, [this] {
    gameManager->battleScreen()->InitGame();
    popups().ShutterHide(false);
  });
}

void GameUIPlay::MoreMenuClick() {
  PlaySound(SoundEffect::Open);
  moreMenuList->SetActive(true);
}

void GameUIPlay::MoreMenuHideClick() {
  PlaySound(SoundEffect::Close);
  moreMenuList->SetActive(false);
}

void GameUIPlay::MailClick() {
  PlaySound(SoundEffect::Open);
  popups().mail->Show();
}

void GameUIPlay::SettingClick() {
  PlaySound(SoundEffect::Open);
  popups().SettingShow();
}

void GameUIPlay::StartChallengeClick() {
  PlaySound(SoundEffect::Open);
  popups().startChallenge->Show();
}

void GameUIPlay::RouletteClick() {
  PlaySound(SoundEffect::Open);
  popups().rouletteReward->Open();
}

// Shared by the mission and pass buttons. It plays the sound for either outcome, so the callers
// play none, and when locked it names the stage that unlocks both.
bool GameUIPlay::MissionUnlockCheck() {
  const bool locked = player().MissionIsLocked();
  PlaySound(locked ? SoundEffect::Close : SoundEffect::Open);
  if (locked) {
    popups().MessageShow(UnlockText(GameCommon::GAME_MISSION_UNLOCK_STAGE));
  }
  return !locked;
}

void GameUIPlay::MissionClick() {
  if (MissionUnlockCheck()) popups().mission->Show();
}

void GameUIPlay::PassClick() {
  if (MissionUnlockCheck()) popups().gameUIPopupPass->Show();
}

}  // namespace tb
