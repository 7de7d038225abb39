// Moves of the tutorial's overlay that no step makes.
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "common/yield_cache.hpp"

namespace tb {
namespace {

// A hand that hovers over a given node until its tween is killed, and a switch that deactivates
// every direct child of the overlay.
constexpr float kHoverHeight = 100;
constexpr float kHoverSeconds = 0.5f;

}  // namespace

void GameUICoreTutorial::HandShow(Node& target) { StartTask(HandHoverRun(target)); }

Task GameUICoreTutorial::HandHoverRun(Handle<Node> target) {
  co_await YieldCache::WaitForEndOfFrame;
  // Checked after the wait, because the target may have been destroyed before the frame ended.
  if (!target) co_return;
  hand->SetActive(true);
  tween::Kill(*hand);
  hand->SetPosition(target->position());
  tween::MoveY(*hand, hand->position().y + kHoverHeight, kHoverSeconds)
      .Ease(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo);
}

void GameUICoreTutorial::HideAllStep() {
  for (Node& child : node().children()) child.SetActive(false);
}

}  // namespace tb
