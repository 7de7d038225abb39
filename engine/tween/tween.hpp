// Animations of a value over time. A tween runs on while its target is inactive and dies with it. It reads
// its start value at its first step, which is taken in the frame that made it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/task.hpp"
#include "engine/tween/ease.hpp"

namespace tb {

class Node;
struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Names a tween or a sequence; every call on one that has ended does nothing. Awaiting it waits for its end.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  /// The default is out-quad.
  Tween Ease(tb::Ease ease) const;
  /// Ignores the time scale.
  Tween RealTime() const;
  Tween Delay(float seconds) const;
  /// Each way of a yoyo counts as one loop.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  /// Stays after its end, ready for `Restart`.
  Tween KeepAlive() const;
  Tween OnComplete(std::function<void()> call) const;
  Tween OnRewind(std::function<void()> call) const;
  /// However it ends, unless its target is gone.
  Tween OnKill(std::function<void()> call) const;

  // A sequence takes a tween over: from then on it runs on the sequence's clock and ends with it.
  Tween Append(const Tween& step) const;
  /// Starts together with the step that was appended last.
  Tween Join(const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> call) const;

  bool isAlive() const;
  bool isPlaying() const;
  /// Ends it where it stands.
  void Kill() const;
  /// Jumps to its end and runs its completion. An endless one returns to its start and ends.
  void Complete() const;
  void Restart() const;

  bool await_ready() const { return !isPlaying(); }
  void await_suspend(Task::Frame frame) const;
  void await_resume() const {}

 private:
  std::weak_ptr<TweenState> state_;
};

namespace tween {

/// Shows the eased progress of a tween.
using Step = std::function<void(float progress)>;

/// The general form: `begin` runs at the first step and answers the function for every step.
Tween Animate(const Tracked& target, float seconds, std::function<Step()> begin);

/// From the value that `get` gives at the first step.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T to, float seconds) {
  return Animate(target, seconds, [=]() -> Step {
    return [=, from = T(get())](float progress) { set(Lerp(from, to, progress)); };
  });
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set);
Tween Sequence(const Tracked& target);

Tween Move(Node& node, Vec3 worldPosition, float seconds);
Tween MoveY(Node& node, float worldY, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float x, float seconds);
Tween ScaleY(Node& node, float y, float seconds);
/// The short way round.
Tween Rotate(Node& node, Quat worldRotation, float seconds);
Tween LocalRotate(Node& node, Quat rotation, float seconds);
/// Through every angle between the two, so also for more than one turn.
Tween Spin(Node& node, Vec3 fromDegrees, Vec3 toDegrees, float seconds);
/// Jolts the node across its own x and y, fading out, and leaves it where it was.
Tween Shake(Node& node, float strength, float seconds, float frequency);

// The target of a transform tween is the node; that of a colour or value tween is what was passed for it.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
bool IsTweening(const Tracked& target);
void KillAll();

}  // namespace tween
}  // namespace tb
