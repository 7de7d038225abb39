/*
 * Opens and closes the lobby's popups and runs the overlays they share. A dimmed popup goes
 * through DimedShow, which hides what Hide covers, starts the dim and waits a frame before the
 * popup itself is shown. ShowGot notes in three flags whether the mission, challenge or mail popup
 * was open, and CloseClick uses them to bring those back. Reasons for waiting live in a bitset
 * apart from the sign, so Hide can run at any time without ending a wait. Init has to come first,
 * as it finds some of the popups by node name.
 */
#include "lobby/popups/game_ui_popup.hpp"

#include "battle/screen/game_ui_core.hpp"
#include "common/widgets/game_ui_rewards.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"
#include "lobby/bars/game_ui_bottom.hpp"
#include "lobby/goals/game_ui_popup_mail.hpp"
#include "lobby/goals/game_ui_popup_mission.hpp"
#include "lobby/goals/game_ui_popup_pass.hpp"
#include "lobby/goals/game_ui_popup_start_challenge.hpp"
#include "lobby/goals/roulette_reward.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/heroes/game_ui_popup_hero_detail.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "lobby/popups/game_ui_popup_level_up.hpp"
#include "lobby/popups/game_ui_popup_rewards_detail.hpp"
#include "lobby/settings/game_ui_popup_account_delete.hpp"
#include "lobby/settings/game_ui_popup_settings.hpp"
#include "lobby/shop/game_ui_popup_chest.hpp"
#include "lobby/shop/game_ui_popup_chest_level.hpp"

namespace tb {
namespace {

constexpr float kDimSeconds = 0.05f;
constexpr float kTapTextSeconds = 0.2f;
constexpr float kShutterSeconds = 0.3f;
constexpr float kShutterClear = 1, kShutterCovered = -1;

void SetTappable(Image& dim, bool tappable) { dim.node().Get<Button>().SetInteractable(tappable); }

/// A fade that is still under way must not darken it again.
void Reset(Graphic& graphic, Color color) {
  tween::Kill(graphic);
  graphic.color = color;
}

}  // namespace

void GameUIPopup::Describe(Schema<GameUIPopup>& schema) {
  using Self = GameUIPopup;
  schema.Field("Dimed", &Self::Dimed)
      .Field("DimedColor", &Self::DimedColor)
      .Field("DimedColorNone", &Self::DimedColorNone)
      .Field("TapToContinue", &Self::TapToContinue)
      .Field("GotRewardItems0", &Self::GotRewardItems0)
      .Field("GotRewardItems1", &Self::GotRewardItems1)
      .Field("GotDimed", &Self::GotDimed)
      .Field("GotTapToContinue", &Self::GotTapToContinue)
      .Field("settings", &Self::settings)
      .Field("shutter", &Self::shutter)
      .Field("messageCanvasGroup", &Self::messageCanvasGroup)
      .Field("levelUp", &Self::levelUp)
      .Field("waiting", &Self::waiting)
      .Field("confirm", &Self::confirm)
      .Field("heroUseCancel", &Self::heroUseCancel)
      .Field("chestLevel", &Self::chestLevel)
      .Field("mask", &Self::mask)
      .Field("hand", &Self::hand)
      .Field("mission", &Self::mission)
      .Field("startChallenge", &Self::startChallenge)
      .Field("accountDelete", &Self::accountDelete)
      .Field("mail", &Self::mail)
      .Field("rouletteReward", &Self::rouletteReward)
      .Field("gameUIPopupPass", &Self::gameUIPopupPass)
      .Field("poolGoods", &Self::poolGoods)
      .Handler("CloseClick", &Self::CloseClick)
      .Handler("UseCancelClick", &Self::UseCancelClick);
}

void GameUIPopup::Init(LobbyApp& app) {
  Bind(app);
  // These are looked up by node name, unlike the fields bound in Describe, and must be set before
  // the loop below uses them.
  Got = node().At("Got");
  heroDetail = node().At<GameUIPopupHeroDetail>("GameUIPopupHeroDetail");
  chest = node().At<GameUIPopupChest>("GameUIPopupChest");
  rewardsDetail = node().At<GameUIPopupRewardsDetail>("GameUIPopupRewardsDetail");
  newMenu = node().At("newMenu");

  const std::initializer_list<Handle<Popup>> all = {
      heroDetail,     chest, settings,      levelUp,        confirm,         chestLevel,   mission,
      startChallenge, mail,  accountDelete, rouletteReward, gameUIPopupPass, rewardsDetail};
  for (const Handle<Popup>& popup : all) popup->Init(*this);

  node().SetActive(true);
  // Comes after the loop, since it calls Hide on popups that must have been initialised.
  Hide();
  heroUseCancel->SetActive(false);
  MaskHide();
  newMenu->SetActive(false);
}

void GameUIPopup::Hide() {
  const std::initializer_list<Handle<Popup>> closing = {heroDetail, chest,   settings,       levelUp,
                                                        chestLevel, mission, startChallenge, mail};
  for (const Handle<Popup>& popup : closing) popup->Hide();
  Got->SetActive(false);
  for (const Handle<Image>& dim : {Dimed, GotDimed}) {
    dim->node().SetActive(false);
    // Back to clear as well as inactive, so the next fade starts from nothing.
    Reset(*dim, DimedColorNone);
  }
  Reset(*TapToContinue, kWhite.WithAlpha(0));
  messageCanvasGroup->alpha = 0;
  shutter->node().SetActive(false);
  // A wait that is still on keeps its overlay: the player must not get past it.
  WaitingRedraw();
  HandClickHide();
}

void GameUIPopup::CloseAll() {
  chest->isLevelUp = false;
  missionShown = startChallengeShown = mailShown = false;
  Hide();
  HandUpdate();
}

// ---- Popups

Task GameUIPopup::ShowHeroDetail(const GameCharacter* hero) {
  // The dim comes first: DimedShow calls Hide, which would close the detail if it were already up.
  // Passing true lets a tap on the dim close it from the start.
  co_await DimedShow(true);
  heroDetail->Set(AllyInfo(*gameManager, 0, *hero));
  co_await heroDetail->ShowRun();
}

Task GameUIPopup::ChestShow(Chest kind) {
  co_await DimedShow(false);
  chest->ChestPopupOpen(kind);
}

Task GameUIPopup::ChestLevelShow(bool isLevelUp) {
  co_await DimedShow(false);
  chestLevel->Set(isLevelUp);
  chestLevel->ChestLevelPopupOpen();
}

Task GameUIPopup::ChestSummonShow() {
  // The dim refuses taps until TapToContinueShow, so the reveal cannot be closed that way halfway
  // through.
  co_await DimedShow(false);
  chest->SummonSetShow();
  // The chest's own task, which ends when the back key closes it.
  const TaskHandle reveal = chest->StartTask(chest->SummonShowRun());
  co_await reveal;
  // A reveal that was cut short has no result on show, and then the prompt must not appear.
  if (chest->IsResultShown()) co_await TapToContinueShow();
}

void GameUIPopup::LevelUpShow() {
  Hide();
  levelUp->Set();
  levelUp->Show();
}

void GameUIPopup::SettingShow() {
  // Hide is not called here, so a popup that is already open stays open. The shared dim is
  // switched off and takes its full colour at once, without a fade.
  Dimed->node().SetActive(false);
  SetTappable(*Dimed, false);
  Reset(*Dimed, DimedColor);
  Reset(*TapToContinue, kWhite.WithAlpha(0));
  settings->Show();
}

void GameUIPopup::UseCancelClick() {
  PlaySound(SoundEffect::Close);
  gameManager->gameUIHero->UseCancel();
}

// ---- The dims

Task GameUIPopup::DimedShow(bool backgroundClose) {
  // Hide switches the dim off and clears its colour, so it must run before the dim is activated
  // and starts to fade. The wait at the end is one frame, not the whole fade, so the popup appears
  // while the dim is still darkening.
  Hide();
  Dimed->node().SetActive(true);
  SetTappable(*Dimed, backgroundClose);
  tween::ColorTo(*Dimed, DimedColor, kDimSeconds).RealTime();
  co_await Wait::NextFrame();
}

Task GameUIPopup::GotDimedShow() {
  // Unlike DimedShow, this waits out the whole fade and does not activate the dim, which ShowGot
  // has done by then.
  tween::ColorTo(*GotDimed, DimedColor, kDimSeconds).RealTime();
  co_await YieldCache::WaitForSecondsRealTime(kDimSeconds);
}

Task GameUIPopup::DimFadeOut(Handle<Image> dim) {
  // This fade runs on game time, unlike those that bring a dim in. It ends in Hide, so it closes
  // all that Hide covers and not just the dim it was given.
  tween::ColorTo(*dim, DimedColorNone, kDimSeconds);
  co_await YieldCache::WaitForSeconds(kDimSeconds);
  Hide();
}

Task GameUIPopup::DimedHide() { return DimFadeOut(Dimed); }

Task GameUIPopup::GotDimedHide() { return DimFadeOut(GotDimed); }

Task GameUIPopup::TapTextShow(Handle<Text> text, Handle<Image> dim) {
  tween::ColorTo(*text, kWhite, kTapTextSeconds).RealTime();
  co_await YieldCache::WaitForSecondsRealTime(kTapTextSeconds);
  // Taps count only after the text has had its 0.2 seconds to fade in, so the player cannot
  // dismiss a panel before its prompt is readable.
  SetTappable(*dim, true);
}

Task GameUIPopup::TapToContinueShow() { return TapTextShow(TapToContinue, Dimed); }

// ---- The reward panel

std::vector<Node*> GameUIPopup::GotSlots() const {
  std::vector<Node*> slots;
  // The first row comes before the second, which fixes the order both for filling the slots and
  // for revealing them.
  for (const Handle<Node>& row : {GotRewardItems0, GotRewardItems1}) {
    for (Node& slot : row->children()) slots.push_back(&slot);
  }
  return slots;
}

void GameUIPopup::ShowGot(const std::vector<RewardsParam>& rewards) {
  // Read before Hide closes these three. The flags are combined with their old values because a
  // second panel may open over the first, when the mission popup is already hidden but still has
  // to come back.
  missionShown |= mission->IsActive();
  startChallengeShown |= startChallenge->IsActive();
  mailShown |= mail->IsActive();
  Hide();

  Got->SetActive(true);
  GotDimed->node().SetActive(true);
  SetTappable(*GotDimed, false);
  Reset(*GotTapToContinue, kWhite.WithAlpha(0));
  const std::vector<Node*> slots = GotSlots();
  // With 3 rewards, slots 0 to 2 are filled and the rest switched off. The slots start at scale 0,
  // so nothing shows before GotReveal reaches it.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < rewards.size());
    slots[i]->SetLocalScale(0);
    if (i < rewards.size()) slots[i]->Get<GameUIRewards>().Set(rewards[i]);
  }
  // The second row is needed only if a reward reached its first slot. activeSelf reads the slot's
  // own switch, so the answer holds even while the row is hidden.
  GotRewardItems1->SetActive(GotRewardItems1->child(0).activeSelf());
  StartTask(GotReveal());
}

// The reveals that hold back a dim's tap run on real time, so that they end even where a battle behind the
// lobby has stopped game time.
Task GameUIPopup::GotReveal() {
  co_await YieldCache::WaitForSecondsRealTime(kDimSeconds);
  co_await GotDimedShow();
  for (Node* slot : GotSlots()) {
    // The filled slots form an unbroken run from the front, so the first inactive one ends the
    // reveal.
    if (!slot->activeSelf()) break;
    co_await RewardReveal(*slot);
  }
  co_await TapTextShow(GotTapToContinue, GotDimed);
}

void GameUIPopup::CloseClick() {
  // The flag is cleared as it is read, so the new chest level is shown once and the next close
  // goes on below. No Hide is needed here, since ChestLevelShow brings its own, and the three
  // reopening flags stay set for that next close.
  if (std::exchange(chest->isLevelUp, false)) {
    StartTask(ChestLevelShow(true));
    return;
  }
  // The Hero tab must be in reach, and lead somewhere, or its spotlight could never be answered.
  const bool tabIsFree = !missionShown && !startChallengeShown && !mailShown &&
                         !gameManager->gameUIHero->IsShow() && !gameManager->battleScreen()->IsShow();
  if (tabIsFree && TutorialIsDue(TutorialDoneMenu::HeroLevelUp)) {
    TutorialShow(gameManager->gameUIBottom->Tab(GameMenu::Hero), TutorialDoneMenu::HeroLevelUp, 0);
  }

  PlaySound(SoundEffect::Close);
  Hide();
  // Reopened after Hide, which would otherwise close them again. Each flag is cleared as it is
  // read, so a later close does not bring the popup back a second time.
  if (std::exchange(missionShown, false)) mission->Show();
  if (std::exchange(startChallengeShown, false)) startChallenge->Show();
  if (std::exchange(mailShown, false)) mail->Show();
  // Hide has put the hand away, so it is worked out again once the reopened popups are up.
  HandUpdate();
}

// ---- The toast and the shutter

void GameUIPopup::MessageShow(const std::string& text) {
  CanvasGroup& toast = *messageCanvasGroup;
  toast.node().child(0).Get<Text>().SetText(text);
  // The sequence is kept alive after it ends, so a later message restarts it instead of building
  // another. One run takes 2.1 seconds: 0.1 to appear, 1 on show and 1 to fade. A message that
  // arrives meanwhile replaces the text and starts the time again.
  if (messageSequence.isAlive()) {
    Log::Info("messageSequence!=null");
    messageSequence.Restart();
    return;
  }
  Log::Info("messageSequence==null");
  messageSequence = tween::Sequence(toast)
                        .Append(tween::Fade(toast, 1, 0.1f))
                        .AppendInterval(1)
                        .Append(tween::Fade(toast, 0, 1))
                        .OnRewind([&toast] { toast.alpha = 0; })
                        .RealTime()
                        .KeepAlive();
}

void GameUIPopup::WaitingShow(WaitingFor reason) {
  // One bit for each reason: when two waits overlap, the end of one leaves the sign up for the
  // other. A bit is not a counter, so a reason shown twice is cleared by a single WaitingHide.
  waitingFor_.set(static_cast<std::size_t>(reason));
  WaitingRedraw();
}

void GameUIPopup::WaitingHide(WaitingFor reason) {
  waitingFor_.reset(static_cast<std::size_t>(reason));
  WaitingRedraw();
}

void GameUIPopup::WaitingRedraw() { waiting->SetActive(waitingFor_.any()); }

bool GameUIPopup::IsBusy() const { return waiting->activeSelf() || shutter->node().activeSelf(); }

void GameUIPopup::FailureShow(const std::string& title, const std::string& message,
                              std::function<void()> confirm, bool isFinal) {
  // Counted before the dialog opens, so a running move that compares FailureCount with its earlier
  // value notices the failure.
  ++failures_;
  // Nothing can be touched behind the dialog, which leads out of the battle: it must not be lost meanwhile.
  if (GameUICore& battle = *gameManager->battleScreen(); battle.IsShow()) battle.PauseIfPlaying();
  // The parameter confirm hides the member of the same name, hence the explicit this.
  this->confirm->FailureShow(title, message, std::move(confirm), isFinal);
}

Task GameUIPopup::ShutterWipe(float from, float to) {
  tween::Value(*shutter, from, to, kShutterSeconds, [this](float blend) {
    shutter->blend = blend;
  }).RealTime();
  co_await YieldCache::WaitForSecondsRealTime(kShutterSeconds);
}

Task GameUIPopup::ShutterShow() {
  // Hide also switches the shutter off, so it has to run before the shutter is activated.
  Hide();
  shutter->node().SetActive(true);
  co_await ShutterWipe(kShutterClear, kShutterCovered);
}

void GameUIPopup::ShutterHide(bool immediate) {
  // A shutter that is not up has nothing to open, so stray calls end here.
  if (!shutter->node().activeSelf()) return;
  if (immediate) {
    shutter->blend = kShutterClear;
    shutter->node().SetActive(false);
  } else {
    StartTask(ShutterHideRun());
  }
}

Task GameUIPopup::ShutterHideRun() {
  // The node stays active until the wipe is over, so IsBusy remains true for these 0.3 seconds as
  // well.
  co_await ShutterWipe(kShutterCovered, kShutterClear);
  shutter->node().SetActive(false);
}

}  // namespace tb
