/*
 * Runs one chest of a badge strip: draws its state, turns a touch into a click, then claims or
 * previews. Draw must come first, as it stores the board, index and status that the click works
 * from. A claim grants the rewards, raises the claimed count and asks for a save, whose callback
 * shows the reward panel and has the board redraw. The subclass supplies the strip, the count, the
 * red dot and the event names.
 */
#include "lobby/goals/goal_chest.hpp"

#include "common/widgets/extensions.hpp"
#include "common/widgets/game_ui_rewards.hpp"
#include "common/widgets/raycast_utilities.hpp"
#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lobby/goals/goal_board.hpp"
#include "lobby/goals/reward_sum.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr float kIconScale = 1.1f, kPulseScale = 1.2f, kPulseSeconds = 0.1f;
constexpr float kBubbleScale = 1.56f, kBubbleSeconds = 0.2f;

/// Two kinds of reward stand for the cards of one hero.
RewardsParam Resolve(Rewards kind, int amount) {
  if (kind == Rewards::CardBilly6) return {Rewards::CardElite, amount, ToInt(Hero::Billy)};
  if (kind == Rewards::CardIceMan8) return {Rewards::CardEpic, amount, ToInt(Hero::Iceman)};
  return {kind, amount};
}

}  // namespace

void GoalChest::Describe(Schema<GoalChest>& schema) {
  schema.Field("badge", &GoalChest::badge)
      .Field("chestIcon", &GoalChest::chestIcon)
      .Field("chestFx", &GoalChest::chestFx)
      .Field("check", &GoalChest::check)
      .Field("one", &GoalChest::one)
      .Field("two", &GoalChest::two)
      .Field("button", &GoalChest::button)
      .Field("isFixedCard", &GoalChest::isFixedCard);
}

void GoalChest::Draw(GoalBoard& board, int position, ChestStatus status) {
  board_ = board;
  index = position;
  chestStatus = status;
  badge->SetText(std::to_string(Strip().at(index).badgeRequire));
  badge->color = status == ChestStatus::Got ? kClaimedGray : kWhite;
  PreviewsHideAtOnce();
  chestFx->SetActive(status == ChestStatus::CanGet);
  check->SetActive(status == ChestStatus::Got);
  TransformExtensions::RedDotActive(node(), status == ChestStatus::CanGet);
}

// The touch must begin here too: the one that closes a reward panel ends over the strip that it uncovers.
void GoalChest::Update() {
  const std::optional<Touch>& touch = engine().input().touch();
  if (!touch) {
    pressed_ = false;
    return;
  }
  const auto isHit = [&] { return RaycastUtilities::UIRaycast(*touch) == button.get(); };
  if (touch->phase == TouchPhase::Began) pressed_ = isHit();
  // The exchange stands before the second hit test, so a press is used up even when the finger
  // lifts elsewhere. Pressing this chest and releasing over its neighbour clicks neither of them.
  if (touch->phase == TouchPhase::Ended && std::exchange(pressed_, false) && isHit()) Click();
}

void GoalChest::Click() {
  Node& icon = chestIcon->node();
  // Ends a pulse left from an earlier tap, which would otherwise fight the new one over the scale.
  // The two yoyo loops run from 1.1 to 1.2 and back, so the icon rests at kIconScale.
  tween::Complete(icon);
  icon.SetLocalScale(kIconScale);
  tween::Scale(icon, kPulseScale, kPulseSeconds).Ease(Ease::InOutBack).Loops(2, Loop::Yoyo);
  // Comes before ChestPopupHideAll because HidePopup skips an inactive bubble. No shrinking tween
  // is then left to close the preview that PreviewShow may open below.
  PreviewsHideAtOnce();
  board_->ChestPopupHideAll();

  switch (chestStatus) {
    case ChestStatus::Got:
      PlaySound(SoundEffect::Close);
      break;
    case ChestStatus::CanGet:
      Claim();
      break;
    case ChestStatus::CannotGet:
      PlaySound(SoundEffect::Open);
      if (!isFixedCard) PreviewShow();
      break;
  }
}

// The record only counts the claimed chests, so those that were passed over are paid out with this one.
void GoalChest::Claim() {
  // Copied before ChestRewardUpdate overwrites the count, as the event loop at the end needs the
  // old value too. With 2 claimed and a tap on position 4, positions 2, 3 and 4 are paid and the
  // count becomes 5.
  const int first = ClaimedCount();
  rewardsParamList.clear();
  for (int position = first; position <= index; ++position) {
    for (const auto& [kind, amount] : Strip().at(position).rewardList) {
      // Sums what Grant returns, not the table entry. Amounts of 50 and 100 of one kind become a
      // single 150.
      RewardSumAdd(rewardsParamList, Grant(Resolve(kind, amount)));
    }
  }
  ChestRewardUpdate();
  player().SaveServerWait({.saveType = SaveType::MissionRewardChest}, [this] { SaveServerDone(); });
  for (int position = first; position <= index; ++position) gameManager->LogEvent(ClaimEvent(position));
}

void GoalChest::ChestRewardUpdate() {
  ClaimedCount() = index + 1;
  RedDotUpdate();
}

void GoalChest::SaveServerDone() {
  popups().ShowGot(rewardsParamList);
  board_->DisplayUpdate();
}

void GoalChest::PreviewShow() {
  const auto& rewards = ChestRewardGet();
  // The slots are filled with at(), which throws past the end, so a chest needs at least as many
  // rewards as its bubble has slots.
  Node& bubble = rewards.size() == 1 ? *one : *two;
  const std::vector<GameUIRewards*> slots = bubble.GetAllBelow<GameUIRewards>();
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->Set({rewards.at(i).first, rewards.at(i).second});
  bubble.SetActive(true);
  bubble.SetLocalScale(0);
  tween::Scale(bubble, kBubbleScale, kBubbleSeconds).Ease(Ease::OutBack);
}

void GoalChest::PreviewsHideAtOnce() {
  for (Node* bubble : {one.get(), two.get()}) {
    tween::Kill(*bubble);
    bubble->SetActive(false);
  }
}

void GoalChest::HidePopup() {
  for (Node* bubble : {one.get(), two.get()}) {
    // Settles a running tween before the state is read, so that two shrinks never overlap on one
    // bubble.
    tween::Complete(*bubble);
    if (!bubble->activeSelf()) continue;
    bubble->SetLocalScale(kBubbleScale);
    tween::Scale(*bubble, 0, kBubbleSeconds).Ease(Ease::InBack).OnComplete([bubble] {
      bubble->SetActive(false);
    });
  }
}

}  // namespace tb
