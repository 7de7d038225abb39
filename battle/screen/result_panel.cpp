/*
 * Plays the closing sequence of a battle on nodes of the scene, to which the class holds only
 * handles. Bind() has to come first, since the other methods work through those handles.
 * RewardsSet() then fills the slots at scale 0, and the count it returns tells Reveal() how many
 * to pop in. Reveal() is a coroutine that clears the panel and then lets the verdict, the stage,
 * the rewards and the claim button follow one another, awaiting each step before the next.
 */
#include "battle/screen/result_panel.hpp"

#include <algorithm>

#include "battle/panels/panel_parts.hpp"
#include "battle/world/camera_shake.hpp"
#include "common/widgets/game_ui_rewards.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"

namespace tb {
namespace {

// Reveal() switches all of these off first. A part that comes in later but is missing here would
// be in view from the start when the panel is shown again.
constexpr auto kRevealedParts =
    Names("victory", "victory/Fx_BackLight", "defeat", "defeat/Text_Dead", "defeat/Fx_Circle",
          "defeat/Fx_Glow", "stage", "Rewards", "Rewards/Text_Rewards", "Button_Claim");

void Grow(Node& node, Vec3 from, Vec3 to, float seconds) {
  node.SetLocalScale(from);
  tween::Scale(node, to, seconds).RealTime();
}

void Recolor(Node& node, Color from, Color to, float seconds) {
  Graphic& graphic = node.Get<Graphic>();
  graphic.color = from;
  tween::ColorTo(graphic, to, seconds).RealTime();
}

}  // namespace

void ResultPanel::Bind(Node& panel, Node& notice) {
  panel_ = panel;
  notice_ = notice;
  slots_ = panel.At("Rewards/RewardsItems");
}

int ResultPanel::RewardsSet(const std::vector<RewardsParam>& rewards) {
  // With five rewards and three slots the count is 3, and the last two rewards get no slot.
  const int count = std::min(static_cast<int>(rewards.size()), slots_->childCount());
  for (int i = 0; i < slots_->childCount(); ++i) {
    Node& slot = slots_->child(i);
    slot.SetActive(i < count);
    // A used slot is active but has no size, so it stays unseen until RevealRewards() pops it in.
    slot.SetLocalScale(0);
    if (i < count) slot.Get<GameUIRewards>().Set(rewards[i], true, "normal");
  }
  return count;
}

Node& ResultPanel::Show(std::string_view part) {
  Node& node = panel_->At(part);
  node.SetActive(true);
  return node;
}

// The strings are taken by value because they are used after the first waits, when the caller's
// own may be gone.
Task ResultPanel::Reveal(bool isFail, std::string stageText, int rewardCount, std::string notice) {
  for (std::string_view part : kRevealedParts) panel_->At(part).SetActive(false);
  notice_->SetActive(false);
  panel_->SetActive(true);
  Recolor(Show("Dimed"), kClear, kBlack, 0.5f);
  co_await Delay(0.5f);

  co_await RevealVerdict(isFail);
  Node& stage = Show("stage");
  stage.Get<Text>().SetText(stageText);
  Recolor(stage, kWhite.WithAlpha(0), kWhite, 0.2f);
  co_await Delay(0.4f);

  co_await RevealRewards(rewardCount);
  if (rewardCount == 0) {
    notice_->Get<Text>().SetText(notice);
    notice_->SetActive(true);
  }
  co_await Delay(0.2f);
  Node& claim = Show("Button_Claim");
  ScaleReset(claim);
  PopIn(claim);
}

Task ResultPanel::RevealVerdict(bool isFail) {
  if (isFail) {
    Show("defeat");
    Recolor(Show("defeat/Text_Dead"), kWhite.WithAlpha(0), kRed, 0.2f);
    co_await Delay(0.4f);
    Grow(Show("defeat/Fx_Circle"), Vec3(0), Vec3(1), 0.5f);
    Grow(Show("defeat/Fx_Glow"), Vec3(0), {1.5f, 0.5f, 0.9f}, 0.5f);
  } else {
    Grow(Show("victory"), Vec3(5), Vec3(1.5f), 0.2f);
    // The word lands after 0.2 s and rests for as long again before the camera shakes.
    co_await Delay(0.4f);
    CameraShake::Invoke();
    Grow(Show("victory/Fx_BackLight"), Vec3(0), {120, 90, 50}, 0.5f);
  }
}

// The count must not exceed the number of slots, which the result of RewardsSet() ensures. Three
// rewards take 0.8 s: the opening wait and one after each slot.
Task ResultPanel::RevealRewards(int rewardCount) {
  Show("Rewards");
  Show("Rewards/Text_Rewards");
  co_await Delay(0.2f);
  for (int i = 0; i < rewardCount; ++i) {
    PopIn(slots_->child(i));
    co_await Delay(0.2f);
  }
}

}  // namespace tb
