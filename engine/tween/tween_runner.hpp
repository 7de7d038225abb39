// Advances every tween once a frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

/// One tween, or a sequence of them. It is a function of its time, so it can be shown at any moment, backward
/// too.
struct TweenState {
  struct Placed {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool isEndless() const { return loops == kForever; }
  /// Delay and loops included.
  double total() const;
  /// Shows the moment, counted from before the delay.
  void Seek(double time);
  void Rewind();
  /// Shows the last moment and reports it.
  void Finish();
  void Kill();

  Handle<const Tracked> target;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool keepAlive = false;
  std::function<tween::Step()> begin;
  std::vector<Placed> steps;
  std::function<void()> onComplete, onRewind, onKill;

  double elapsed = 0;
  bool playing = true;
  bool alive = true;
  bool inSequence = false;

 private:
  void ShowWithinLoop(double time);
  void SeekStep(double time);

  tween::Step step_;
  bool begun_ = false;
  bool reportedEnd_ = false;
  double shown_ = -1;
  double shownWithinLoop_ = 0;
  long shownLoop_ = 0;
};

class TweenRunner : public System {
 public:
  Tween Add(std::shared_ptr<TweenState> tween);
  void Advance();
  /// The running tweens of the target, or all of them for null. A copy, since their callbacks may start more.
  std::vector<std::shared_ptr<TweenState>> Of(const Tracked* target) const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace tb
