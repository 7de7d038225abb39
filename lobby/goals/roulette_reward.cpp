/*
 * Runs the wheel popup: shows the spins left and the rest time, and turns, pays and announces a
 * spin. StartSpin checks the count and the isSpinning flag, then reaches SpinRoulette at once or
 * by way of a rewarded ad. SpinRoulette draws the angle, spends the spin and pays through
 * GiveReward before the wheel moves. The prize panel and the close button wait for the end of the
 * turn.
 */
#include "lobby/goals/roulette_reward.hpp"

#include <cmath>

#include "common/tables/lobby_tables.hpp"
#include "common/widgets/game_ui_rewards.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

constexpr float kFullTurn = 360;
constexpr std::chrono::seconds kRest{GameCommon::GAME_ROULETTE_REFRESH_TIME};

}  // namespace

void RouletteReward::Describe(Schema<RouletteReward>& schema) {
  using Self = RouletteReward;
  schema.Field("roulette", &Self::roulette)
      .Field("spinButton", &Self::spinButton)
      .Field("spinButtonDisable", &Self::spinButtonDisable)
      .Field("spinButtonRefreshTime", &Self::spinButtonRefreshTime)
      .Field("spinButtonFree", &Self::spinButtonFree)
      .Field("spinButtonAd", &Self::spinButtonAd)
      .Field("remianCount", &Self::remianCount)
      .Field("closeButton", &Self::closeButton)
      .Field("guideRays", &Self::guideRays_)
      .Field("rewards", &Self::rewards)
      .Field("spinDuration", &Self::spinDuration)
      .Field("numberOfFullRotations", &Self::numberOfFullRotations)
      .Field("rotationEase", &Self::rotationEase)
      .Field("initialRotationSpeed", &Self::initialRotationSpeed)
      .Handler("StartSpin", &Self::StartSpin)
      .Handler("Close", &Self::Close);
}

void RouletteReward::Init(GameUIPopup&) {
  // Without an assigned wheel the component's own node turns, and the loop below looks for the
  // segments among its children.
  if (!roulette) {
    roulette = node();
    Log::Warning("RouletteReward has no wheel assigned and turns its own node");
  }
  // The length of rewards is also the segment count that GiveReward hands to SegmentAt, so it must
  // match the number of segments on the wheel.
  for (int segment = 0; segment < std::ssize(rewards); ++segment) {
    roulette->child(segment).child(0).child(0).Get<GameUIRewards>().Set(SegmentReward(segment), false);
  }
  const bool inEditor = IsEditor(gameManager->services().device->facts().platform);
  for (const Handle<Node>& rays : guideRays_) rays->SetActive(inEditor);
  Hide();
}

void RouletteReward::Open() {
  popups().HandHide();
  node().SetActive(true);
  TimerStart();
}

void RouletteReward::DisplayUpdate() {
  remianCount->SetText(
      GameCommon::GetString("roulette.remain", {std::to_string(player().playerData.rouletteRemain)}));
  RefreshTimeUpdate();
  spinButtonFree->SetActive(SpinIsFree());
  spinButtonAd->SetActive(!SpinIsFree());
}

void RouletteReward::RefreshTimeUpdate() {
  // While rest is left only the text changes, since SpinRoulette has already hidden the button.
  // With a rest of 300 seconds and 120 passed, 180 are shown; at 0 or below the button returns.
  const TimeSpan restLeft = kRest - RefreshTimePassed();
  if (restLeft > TimeSpan::zero()) {
    spinButtonRefreshTime->SetText(time_left::Minutes(restLeft));
  } else {
    spinButton->SetActive(true);
    spinButtonDisable->SetActive(false);
  }
}

TimeSpan RouletteReward::RefreshTimePassed() const {
  return player().TimerGet() - player().playerData.rouletteTime;
}

bool RouletteReward::SpinIsFree() const {
  // Free only while the count is still full, so one spent spin ends it until the count is full
  // again.
  return player().playerData.rouletteRemain == GameCommon::GAME_ROULETTE_REWARD_COUNT;
}

void RouletteReward::StartSpin() {
  if (player().playerData.rouletteRemain <= 0) return popups().MessageShow("룰렛 횟수가 부족합니다.");
  // Set before the ad is shown, so that further taps during the ad or the turn do nothing. The
  // count is tested first, so a refused tap does not leave the flag set.
  if (std::exchange(isSpinning, true)) return;
  if (SpinIsFree()) return SpinRoulette();
  gameManager->ShowAdRewarded(
      {.adType = LobbyApp::AdType::Roulette, .callback = [self = Handle<RouletteReward>(*this)] {
         if (self) self->SpinRoulette();
       }});
}

void RouletteReward::SpinRoulette() {
  closeButton->SetInteractable(false);
  targetAngle = Random::Rules().Range(0.f, kFullTurn);
  spinButton->SetActive(false);
  spinButtonDisable->SetActive(true);
  --player().playerData.rouletteRemain;
  // Must be stamped before DisplayUpdate: with the old time, RefreshTimeUpdate could find the rest
  // already over and bring the spin button back.
  player().playerData.rouletteTime = player().TimerGet();
  DisplayUpdate();

  const float from = restAngle_;
  // From 90 with a target of 200 and 3 full rotations, the wheel turns to 1370 and rests at 290.
  // restAngle_ is set before the tween starts because GiveReward reads it to choose the prize.
  const float to = from + targetAngle + kFullTurn * static_cast<float>(numberOfFullRotations);
  restAngle_ = std::fmod(to, kFullTurn);
  GiveReward();
  // On real time: the close button waits for it, and a battle behind the lobby may have stopped game time.
  tween::Spin(*roulette, {0, 0, from}, {0, 0, to}, spinDuration)
      .Ease(rotationEase)
      .RealTime()
      .OnComplete([this] {
        isSpinning = false;
        popups().ShowGot({prize_});
        gameManager->gameUITop->DisplayUpdate();
        closeButton->SetInteractable(true);
      });
}

void RouletteReward::GiveReward() {
  const int segment = SegmentAt(restAngle_, static_cast<int>(rewards.size()));
  Log::Info("보상이 지급되었습니다: {}", segment);
  prize_ = Grant(SegmentReward(segment), false);
  player().SaveServerWait({.saveType = SaveType::None});
}

// Segment i is drawn i steps counter-clockwise of the first, and the first is centred under the pointer.
int RouletteReward::SegmentAt(float angle, int segmentCount) {
  const float step = kFullTurn / static_cast<float>(segmentCount);
  // With 8 segments a step is 45 degrees: an angle of 290 gives 92.5 / 45, so segment 2. The added
  // full turn keeps the value positive for angles below 360, and the half step centres each
  // segment. Angle 0 gives 8.5, which the remainder brings from 8 back to 0.
  return static_cast<int>(std::floor((kFullTurn + step / 2 - angle) / step)) % segmentCount;
}

RewardsParam RouletteReward::SegmentReward(int segment) const {
  // Rows are keyed by the segment number as text, from 0 up. The labels in Init and the prize in
  // GiveReward both come through here, so the wheel pays what it shows.
  const RouletteData* entry = gameManager->lobbyTables().rouletteData.Find(std::to_string(segment));
  if (entry) return {entry->reward, entry->amount};
  Log::Error("The roulette table has no segment {}", segment);
  return {};
}

}  // namespace tb
