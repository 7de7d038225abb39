/*
 * Plays the opening of a chest and hands its items to the battle. Show picks the items and runs
 * the entrance, a continue click bursts the chest and reveals them, and Hide creates them in the
 * world and restores the game speed. Each stage is a task of its own, and starting one first stops
 * the others, so two never move the same nodes. The item list lasts from Show to the handover.
 */
#include "battle/panels/game_ui_core_chest.hpp"

#include <cmath>
#include <numbers>

#include "battle/battle_app.hpp"
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

// The chest's scale as it drops, on show, and as it bursts.
constexpr float kDroppedScale = 0.7f;
constexpr float kCenterScale = 2.6f;
// 3 * 2.6 = 7.8 times the natural size, reached while the chest fades out.
constexpr float kBurstScale = 3 * kCenterScale;
/// Of the screen's height.
constexpr float kJumpShare = 1.f / 35;

/// Shakes a node up and down, ever less.
void Rattle(Node& node) {
  constexpr float kStrength = 10, kSeconds = 0.5f, kFrequency = 10;
  // The resting position is copied at the start and each swing is measured from it, so the offsets
  // do not pile up. Halfway, at 0.25 seconds, the strength is down from 10 to 5, and at the end it
  // is 0.
  const auto show = [&node, rest = node.localPosition()](float elapsed) {
    const float swing = std::sin(2 * std::numbers::pi_v<float> * kFrequency * elapsed);
    node.SetLocalPosition(rest + kUp * (kStrength * swing * (1 - elapsed / kSeconds)));
  };
  // Runs from 0 to kSeconds in kSeconds, and linearly, so the value is the elapsed time itself.
  tween::Value(node, 0.f, kSeconds, kSeconds, show).Ease(Ease::Linear).RealTime();
}

}  // namespace

void GameUICoreChest::Describe(Schema<GameUICoreChest>& schema) {
  schema.Handler("ContinueClick", &GameUICoreChest::ContinueClick).Handler("Hide", &GameUICoreChest::Hide);
}

void GameUICoreChest::Init(GameUICore& core) {
  gameCore = core;
  Dimed = node().At("Dimed");
  supply = node().At("supply");
  supplyGift = supply->At("gift");
  supplyTitle = supply->At("title");
  supplyClose = supply->At("close");
  result = node().At("result");
  resultRow = result->At("row");
  resultClose = result->At("close");
  // Switches the parts off before the root goes on. The root then stays active, and the panel is
  // shown and hidden through its parts.
  ShowStop();
  node().SetActive(true);
}

void GameUICoreChest::Show(int wave, Vec3 screenPosition) {
  // Leaves before the field is suspended, so a skipped chest does not interrupt the battle.
  if (gameCore->status == Status::End || gameCore->tutorial->IsChestSkipped(wave)) return;
  // A ContinueRun that was stopped midway never reaches its own reset, and ContinueClick would
  // stay blocked.
  isContinueRunning = false;
  FieldSuspend(*gameCore);
  Dimed->SetActive(true);
  Dimed->Get<CanvasGroup>().alpha = 1;

  const GameItemManager& table = gameCore->gameManager->itemManager();
  items =
      gameCore->playerDataManager->IsTutorialEquip() ? table.GetTutorialItems() : table.GetRandomItems(wave);
  SlotsFill();

  supply->SetActive(true);
  result->SetActive(false);
  for (const auto& part : {supplyGift, supplyTitle, supplyClose}) ScaleReset(*part);
  // The chest starts where it was dropped and flies to the centre later.
  supplyGift->SetPosition(screenPosition);
  supplyGift->Get<Image>().color = kWhite;
  // Blocked until ShowRun has finished the entrance.
  supplyClose->Get<Button>().SetInteractable(false);

  StopCoroutines();
  showCoroutine = StartTask(ShowRun());
}

void GameUICoreChest::SlotsFill() {
  for (int i = 0; i < resultRow->childCount(); ++i) {
    Node& slot = resultRow->child(i);
    // Filled slots come first, without gaps. ContinueRun relies on this when it stops at the first
    // inactive one.
    slot.SetActive(i < std::ssize(items));
    if (slot.activeSelf()) ItemCardSet(slot, *items[i]);
    ScaleReset(slot);
  }
}

Task GameUICoreChest::ShowRun() {
  co_await Delay(0.1f);
  gameCore->GameSpeedZero();
  gameCore->SoundPlay(SoundEffect::Open);
  PopIn(*supplyGift, kDroppedScale);
  co_await Delay(0.2f);

  // Relative to the screen, so the jump looks alike at each resolution: 30 pixels at a height of
  // 1050.
  const float top = supplyGift->position().y + Screen::height() * kJumpShare;
  const Tween jump = tween::MoveY(*supplyGift, top, 0.3f).Ease(Ease::OutBack).Loops(2, Loop::Yoyo).RealTime();
  co_await Delay(0.5f);

  // Up and down take 0.3 seconds each, but only 0.5 have passed. Left running, the jump would pull
  // the height against the move to the centre.
  jump.Kill();
  tween::Move(*supplyGift, Vec3(Screen::size() / 2.f, 0), 0.2f).Ease(Ease::OutBack).RealTime();
  PopIn(*supplyGift, kCenterScale);
  co_await Delay(0.2f);
  PopIn(*supplyTitle);
  co_await Delay(0.2f);
  PopIn(*supplyClose);
  co_await Delay(0.2f);
  supplyClose->Get<Button>().SetInteractable(true);
}

void GameUICoreChest::ContinueClick() {
  // Further clicks during the burst are ignored, as each would start it over.
  if (isContinueRunning) return;
  StopCoroutines();
  continueCoroutine = StartTask(ContinueRun());
}

Task GameUICoreChest::ContinueRun() {
  Log::Info("ContinueCoroutine");
  isContinueRunning = true;
  supply->SetActive(true);
  result->SetActive(false);
  ScaleReset(*resultClose);
  // The entrance may have been stopped partway, so the scale is set outright and not taken from
  // where it stood.
  ScaleReset(*supplyGift, kCenterScale);
  Rattle(*supplyGift);
  co_await Delay(0.7f);

  tween::Scale(*supplyGift, kBurstScale, 0.3f).RealTime();
  tween::Fade(supplyGift->Get<Image>(), 0, 0.3f).RealTime();
  co_await Delay(0.5f);

  supply->SetActive(false);
  result->SetActive(true);
  for (Node& slot : resultRow->children()) {
    if (!slot.activeSelf()) break;
    gameCore->SoundPlay(SoundEffect::RewardGet);
    PopIn(slot, 1, 0.3f);
    co_await Delay(0.1f);
  }
  PopIn(*resultClose, 1, 0.5f);
  isContinueRunning = false;
}

void GameUICoreChest::Hide() {
  // Also ends a reveal that is still running. The items are handed over regardless of how many
  // were shown.
  StopCoroutines();
  giveItemCoroutine = StartTask(GiveItemRun());
}

Task GameUICoreChest::GiveItemRun() {
  if (gameCore->playerDataManager->IsTutorialEquip()) gameCore->tutorial->ShowStep(TutorialStep::ItemMerge);
  supply->SetActive(false);
  result->SetActive(false);
  for (const GameItem* item : items) {
    gameCore->SoundPlay(SoundEffect::CoreHeroMerge);
    gameCore->gameWorld->ItemCreate(*item);
    co_await Delay(0.1f);
  }
  Dimed->SetActive(false);
  // Comes after the last item, so the battle stands still until the whole content is in the world.
  gameCore->GameSpeedBack();
  gameCore->ProjectileLoopSoundResume();
}

void GameUICoreChest::ShowStop() {
  // Closes the panel without handing over items, and leaves the game speed as it is.
  for (const auto& part : {supply, result, Dimed}) part->SetActive(false);
  StopCoroutines();
}

void GameUICoreChest::StopCoroutines() {
  // Init gets here before any of the three has been started.
  for (TaskHandle* sequence : {&showCoroutine, &continueCoroutine, &giveItemCoroutine}) sequence->Stop();
}

}  // namespace tb
