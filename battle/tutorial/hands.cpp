// The tutorial's two hands: one bobs over the control to tap, the other acts out a drag on the board.
#include "battle/panels/panel_parts.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/camera.hpp"

namespace tb {
namespace {

using enum TutorialStep;

constexpr float kPassSeconds = 1;
constexpr float kDragSeconds = 0.7f;
constexpr float kPulseScale = 1.4f;
constexpr float kPulseSeconds = 0.3f;

// The two scripted heroes of one kind, by the order of their summoning.
constexpr int kFirstTwin = 0;
constexpr int kSecondTwin = 3;

Node* OnField(Piece* piece) { return piece && piece->isPlaced() ? &piece->node() : nullptr; }

/// A piece that is still sliding to its tile is pointed at where it will stand.
Vec3 ScreenPoint(const Node& node) {
  const Piece* piece = node.TryGet<Piece>();
  return Camera::Main()->WorldToScreenPoint(piece ? piece->spot() : node.position());
}

}  // namespace

void GameUICoreTutorial::HandClickShow(Node& target) {
  HandClickHide();
  HandBob(*handClick, target, kForever);
}

void GameUICoreTutorial::HandClickHide() {
  tween::Kill(*handClick);
  handClick->SetActive(false);
}

bool GameUICoreTutorial::IsDragStep() const {
  return node().activeSelf() && IsAtAny({Equip1, Equip2, Merge, Move, AllyDetail, ItemMerge});
}

void GameUICoreTutorial::HandShow() {
  HandHide();
  if (isWaiting_ && IsDragStep() && WantedDrag()) handCoroutine = StartTask(HandShowRun());
}

void GameUICoreTutorial::HandHide() {
  if (!IsDragStep()) return;
  handCoroutine.Stop();
  hand->SetActive(false);
  tween::Complete(*hand);
}

/// None once it has been made. A tap is a drag from a piece to itself.
std::optional<GameUICoreTutorial::Drag> GameUICoreTutorial::WantedDrag() const {
  const auto hero = [this](int index) { return OnField(gameWorld->TutorialAllyGet(index)); };
  const auto piece = [this](int index) { return OnField(gameWorld->TutorialItemGet(index)); };

  Drag drag{};
  if (step == Merge) {
    drag = {hero(kSecondTwin), hero(kFirstTwin)};
  } else if (step == ItemMerge) {
    drag = {piece(0), piece(1)};
  } else if (step == Equip1) {
    drag = {piece(0), OnField(gameWorld->TutorialAllyEquipGet())};
  } else if (step == Equip2) {
    // Which of the two is left depends on the way round that they were merged.
    drag = {piece(1) ? piece(1) : piece(0), OnField(gameWorld->TutorialAllyEquipGet())};
  } else if (step == Move && hero(kSecondTwin) &&
             gameWorld->TutorialAllyGet(kSecondTwin)->tile() != kMoveTile) {
    drag = {hero(kSecondTwin), &gameWorld->TileGet(kMoveTile).node()};
  } else if (step == AllyDetail) {
    drag.from = drag.to = OnField(gameWorld->TutorialAllyDetailTarget());
  }
  return drag.from && drag.to ? std::optional(drag) : std::nullopt;
}

Task GameUICoreTutorial::HandShowRun() {
  Log::Info("HandShowRun() step {}", NameOf(step));
  hand->SetActive(true);
  for (auto drag = WantedDrag(); drag; drag = WantedDrag()) {
    if (step == Merge) Log::Info("hand.DOComplete();");
    ScaleReset(*hand, 1);
    hand->SetPosition(ScreenPoint(*drag->from));
    const Tween pass = drag->from == drag->to
                           ? tween::Scale(*hand, kPulseScale, kPulseSeconds).Loops(2, Loop::Yoyo)
                           : tween::Move(*hand, ScreenPoint(*drag->to), kDragSeconds);
    pass.Ease(Ease::InOutSine).RealTime();
    co_await Delay(kPassSeconds);
  }
  hand->SetActive(false);
}

}  // namespace tb
