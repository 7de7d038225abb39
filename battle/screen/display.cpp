// The texts and bars around the field.
#include <fmt/core.h>

#include <cmath>

#include "battle/screen/game_ui_core.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"

namespace tb {
namespace {

/// From here down the countdown grows, and turns from yellow to red.
constexpr int kUrgentSeconds = 5;

}  // namespace

void GameUICore::WaveDisplayUpdate() {
  const std::string progress = fmt::format("\n<size=60>{} / {}", wave, stageInfo->waveCount);
  // The final wave's text has the progress added at its end, while the ordinary text takes it as
  // an argument and places it itself.
  widgets_.waveText->Get<Text>().SetText(IsFinalWave() ? GameCommon::GetString("core.waveFinal") + progress
                                                       : GameCommon::GetString("core.wave", {progress}));
}

void GameUICore::CountdownShow() {
  Node& countdown = *widgets_.countdown;
  Text& text = countdown.Get<Text>();
  TextUpdate();
  text.color = kWhite;
  float scale = 1;
  if (time < kUrgentSeconds) {
    // At 4 seconds calm is 0.8, which gives a green of about 0.8 and a scale of 1.1. At 0 the text
    // is red and 1.5 times its size. At 5 it is still white and at scale 1.
    const float calm = static_cast<float>(time) / kUrgentSeconds;
    text.color = {1, 0.3f + 0.6215686f * calm, 0.3f - 0.28431374f * calm};
    scale = 1.5f - 0.5f * calm;
  }
  // Each number starts at three times its final scale and shrinks onto it, so at 4 seconds it goes
  // from 3.3 to 1.1.
  countdown.SetLocalScale(3 * scale);
  tween::Scale(countdown, scale, 0.3f).Ease(Ease::OutBack).RealTime();
}

void GameUICore::TextUpdate() { widgets_.countdown->Get<Text>().SetText(std::to_string(time)); }

void GameUICore::EnemyCountUpdate(bool isReset) {
  const int count = isReset ? 0 : EnemyCount();
  widgets_.enemyBar->At<Text>("text").SetText(fmt::format("{}/{}", count, FAIL_ENEMY_COUNT));
  // The cast keeps the fraction in the division. The bar's value reaches 1 when the count equals
  // FAIL_ENEMY_COUNT.
  widgets_.enemyBar->Get<Slider>().SetValue(static_cast<float>(count) / FAIL_ENEMY_COUNT);
}

void GameUICore::HealthDisplayUpdate() {
  Slider& bar = widgets_.health->Get<Slider>();
  // An earlier slide is ended first, so that two tweens do not pull the bar to different values.
  tween::Kill(bar);
  tween::SliderValue(bar, hp / hpMax, 0.5f);
  // Rounded up, so that 0.2 health left reads as 1 and not as 0.
  widgets_.health->At<Text>("frame/text").SetText(fmt::format("{:.0f}/{:.0f}", std::ceil(hp), hpMax));
}

void GameUICore::UpgradeButtonUpdate() {
  for (int i = 0; i < kUpgradeSlots; ++i) {
    const Node& slot = widgets_.upgradeGroup->At(fmt::format("slot{}", i));
    slot.At<Text>("level/text").SetText(std::to_string(upgradeLevels_[i]));
    slot.At<Text>("ruby").SetText(std::to_string(UpgradeRubyGet(i)));
  }
}

// The price follows the slot's current level: at level 3 it is 300. A slot outside the range makes
// at() throw.
int GameUICore::UpgradeRubyGet(int slot) const { return upgradeLevels_.at(slot) * 100; }

/// In real time: a tutorial refuses moves while it holds the battle still.
void GameUICore::MessageShow(const std::string& message) {
  widgets_.message->child(0).Get<Text>().SetText(message);
  // Ends a message still on screen and starts the new one from alpha 0, so its fade-out cannot dim
  // the new text. The whole run takes 0.1 + 1 + 1 = 2.1 seconds.
  MessageHide();
  CanvasGroup& group = widgets_.message->Get<CanvasGroup>();
  messageSequence_ = tween::Sequence(group)
                         .Append(tween::Fade(group, 1, 0.1f))
                         .AppendInterval(1)
                         .Append(tween::Fade(group, 0, 1))
                         .RealTime();
}

void GameUICore::MessageHide() {
  // The sequence is ended before alpha is set, or it would go on to write its own value over the
  // 0.
  messageSequence_.Kill();
  widgets_.message->Get<CanvasGroup>().alpha = 0;
}

}  // namespace tb
