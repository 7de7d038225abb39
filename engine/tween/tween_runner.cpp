/*
 * Plays tweens by turning elapsed time into the moment to show. Once a frame the runner adds a
 * step to the clock of each playing tween, then seeks to that time or finishes the tween. A
 * sequence hands its own time on to its steps, less their starts. Ended tweens stay listed until
 * the loop is over, which keeps its indices valid.
 */
#include "engine/tween/tween_runner.hpp"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/core/log.hpp"
#include "engine/time.hpp"

namespace tb {
namespace {

/// Single-precision lengths miss their frame by a hair.
constexpr double kSlack = 1e-4;

}  // namespace

double TweenState::total() const {
  return isEndless() ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

void TweenState::Seek(double time) {
  if (time < delay && !begun_) return;
  const bool atEnd = time >= total();
  time = std::clamp(time, double{delay}, total()) - delay;
  if (time == shown_) return;
  shown_ = time;
  // Runs once in a tween's life, so a restart replays from the start value that was read first.
  if (!std::exchange(begun_, true) && begin) step_ = begin();

  // Three loops of 2 seconds end at 6, which divides to index 3, so the end is given the last
  // index, 2.
  const long loopIndex = atEnd ? loops - 1 : duration > 0 ? static_cast<long>(time / duration) : 0;
  const auto runsBackward = [this](long index) { return loop == Loop::Yoyo && index % 2 == 1; };
  if (loopIndex > shownLoop_ && !steps.empty()) {
    // A sequence sees every loop to its end, so that no step is left half done.
    ShowWithinLoop(runsBackward(shownLoop_) ? 0 : duration);
    // Taken back before their start, the steps forget that they reported their end and can report
    // it in the next loop.
    if (loop == Loop::Restart) ShowWithinLoop(-1);
  }
  shownLoop_ = loopIndex;
  const double within = atEnd ? duration : time - double{duration} * static_cast<double>(loopIndex);
  ShowWithinLoop(runsBackward(loopIndex) ? duration - within : within);
}

void TweenState::ShowWithinLoop(double time) {
  if (step_) step_(Evaluate(ease, duration > 0 ? static_cast<float>(time / duration) : 1));
  const auto show = [&](const Placed& placed) {
    if (alive) placed.tween->SeekStep(time - placed.start);
  };
  // Backward, the earliest step is shown last, so its value stands where several move the same
  // thing.
  if (time >= std::exchange(shownWithinLoop_, time)) {
    std::ranges::for_each(steps, show);
  } else {
    std::ranges::for_each(steps | std::views::reverse, show);
  }
}

void TweenState::SeekStep(double time) {
  if (!alive || !target) return;
  const bool atEnd = time >= total() - kSlack;
  Seek(atEnd ? total() : time);
  if (!std::exchange(reportedEnd_, atEnd) && atEnd && onComplete) onComplete();
}

void TweenState::Rewind() {
  if (begun_) {
    Seek(0);
    if (!steps.empty()) ShowWithinLoop(-1);
  }
  // A time that was shown is never negative, so the next seek is not skipped as a repeat.
  shown_ = -1;
  elapsed = 0;
  if (onRewind) onRewind();
}

void TweenState::Finish() {
  playing = false;
  Seek(isEndless() ? 0 : total());
  if (alive && onComplete) onComplete();
  // Its completion may have restarted it.
  if (!keepAlive && !playing) Kill();
}

void TweenState::Kill() {
  playing = false;
  // The exchange lets onKill run only once, even if it kills the tween again.
  if (std::exchange(alive, false) && onKill && target) onKill();
}

Tween TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  return Tween(tweens_.emplace_back(std::move(tween)));
}

void TweenRunner::Advance() {
  // Tweens that these callbacks make take their first step in the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    // Refers to the state itself, which stays put when callbacks make the list grow.
    TweenState& tween = *tweens_[i];
    if (!tween.playing || tween.inSequence || !tween.target) continue;
    const float step = tween.realTime ? Time::kStep : Time::delta();
    if (step == 0) continue;
    tween.elapsed += step;
    try {
      if (tween.elapsed >= tween.total() - kSlack) {
        tween.Finish();
      } else {
        tween.Seek(tween.elapsed);
      }
    } catch (const std::exception& error) {
      Log::Error("A tween: {}", error.what());
      // A tween that throws ends without its onKill, and the others go on.
      tween.alive = tween.playing = false;
    }
  }
  std::erase_if(tweens_,
                [](const auto& tween) { return !tween->alive || tween->inSequence || !tween->target; });
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Of(const Tracked* target) const {
  std::vector<std::shared_ptr<TweenState>> found;
  for (const auto& tween : tweens_) {
    if (tween->alive && !tween->inSequence && tween->target && (!target || tween->target == target))
      found.push_back(tween);
  }
  return found;
}

}  // namespace tb
