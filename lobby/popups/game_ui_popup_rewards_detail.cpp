/*
 * Opens a bubble of reward slots beside a given node, rebuilt from the list on each call. The
 * slots are laid out first, because the bubble's measured width decides how far it must be moved
 * to stay on the screen.
 */
#include "lobby/popups/game_ui_popup_rewards_detail.hpp"

#include <algorithm>

#include "common/widgets/game_ui_rewards.hpp"
#include "engine/assets/schema.hpp"
#include "engine/screen.hpp"
#include "engine/ui/layout.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr float kBubbleScale = 1.56f;
constexpr float kSlotScale = 0.5f;
constexpr Vec3 kOffset{-50, 50, 0};

}  // namespace

void GameUIPopupRewardsDetail::Describe(Schema<GameUIPopupRewardsDetail>& schema) {
  schema.Handler("CloseClick", &GameUIPopupRewardsDetail::CloseClick);
}

void GameUIPopupRewardsDetail::Init(GameUIPopup&) {
  layout = node().At("layout");
  layout->SetLocalScale(kBubbleScale);
  GameCommon::RemoveAllChildren(*layout);
  Hide();
}

void GameUIPopupRewardsDetail::Show(const Node& from, const std::vector<RewardsParam>& rewards) {
  node().SetActive(true);
  GameCommon::RemoveAllChildren(*layout);
  for (const RewardsParam& reward : rewards) {
    Node& slot = Spawn(GameUIRewards::kTemplate, *layout);
    slot.SetLocalScale(kSlotScale);
    slot.Get<GameUIRewards>().Set(reward);
  }

  // Beside the chest, but never off the screen.
  Layout::Rebuild(*layout);
  const Rect bubble = layout->rect();
  Vec3 place = from.position() + kOffset;
  // The rectangle is unscaled, hence the factor. For a bubble from -100 to 100, x stays between
  // 156 and the screen's width less 156. If the bubble is too wide for both limits, the left edge
  // wins.
  place.x =
      std::max(std::min(place.x, Screen::kWidth - bubble.max.x * kBubbleScale), -bubble.min.x * kBubbleScale);
  node().SetPosition(place);

  // Finishes the growth of an earlier call, so that it cannot compete with the one started here.
  tween::Complete(*layout);
  layout->SetLocalScale(0);
  tween::Scale(*layout, kBubbleScale, 0.2f).Ease(Ease::OutBack);
  popups().HandUpdate();
}

}  // namespace tb
