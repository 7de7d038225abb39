/*
 * Queues touch events as they arrive and hands out at most one per frame: BeginFrame moves the
 * front of the queue into the current touch and swaps in the wheel, back key and text gathered
 * since the last frame. Moves that wait in a row fold into one.
 */
#include "engine/input.hpp"

#include <utility>

namespace tb {

void Input::Press(Vec2 position) {
  if (!std::exchange(down_, true)) queue_.push_back({TouchPhase::Began, position});
}

void Input::Move(Vec2 position) {
  if (!down_) return;
  if (!queue_.empty() && queue_.back().phase == TouchPhase::Moved) queue_.pop_back();
  queue_.push_back({TouchPhase::Moved, position});
}

void Input::Release(Vec2 position) {
  if (std::exchange(down_, false)) queue_.push_back({TouchPhase::Ended, position});
}

void Input::Cancel() {
  queue_.clear();
  down_ = false;
  // A press still in the queue is dropped unseen; only a touch that the game already knows needs
  // an end.
  if (touch_ && touch_->phase != TouchPhase::Ended && touch_->phase != TouchPhase::Canceled) {
    queue_.push_back({TouchPhase::Canceled, pointer_});
  }
}

void Input::Wheel(Vec2 position, float notches) {
  if (!touch_) pointer_ = position;
  next_.wheel += notches;
}

void Input::BeginFrame() {
  now_ = std::exchange(next_, {});
  if (touch_ && (touch_->phase == TouchPhase::Ended || touch_->phase == TouchPhase::Canceled)) touch_.reset();
  if (queue_.empty()) {
    if (touch_) touch_ = Touch{TouchPhase::Stationary, pointer_};
    return;
  }
  Touch next = queue_.front();
  queue_.pop_front();
  if (touch_) next.delta = next.position - touch_->position;
  touch_ = next;
  pointer_ = next.position;
}

}  // namespace tb
