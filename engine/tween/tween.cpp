/*
 * Builds tweens and steers them through weak handles to their shared state. The transform, value
 * and shake helpers come down to Animate, which makes the state and hands it to the runner;
 * chained calls then set its options. A handle is checked when it is used, so a call on a killed
 * tween does nothing. A sequence is a tween of length 0 that grows as steps are placed in it.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween_runner.hpp"

namespace tb {
namespace {

TweenRunner& Runner() { return Engine::Current().system<TweenRunner>(); }

// Locks the handle, so that the state outlives the caller's work even if the runner drops it. Null
// stands for a tween that was killed or whose target is gone.
std::shared_ptr<TweenState> Living(const std::weak_ptr<TweenState>& handle) {
  auto state = handle.lock();
  return state && state->alive && state->target ? state : nullptr;
}

template <class T>
void Set(const std::weak_ptr<TweenState>& handle, T TweenState::*member, std::type_identity_t<T> value) {
  if (const auto state = Living(handle)) (*state).*member = std::move(value);
}

void Place(TweenState& sequence, float start, const std::shared_ptr<TweenState>& step) {
  // An endless step would make the sequence infinitely long, and nothing could follow it.
  if (step->isEndless()) step->loops = 1;
  // The runner drops a tween with this mark from its list; the sequence's own list keeps it from
  // then on.
  step->inSequence = true;
  sequence.duration = std::max(sequence.duration, start + static_cast<float>(step->total()));
  sequence.steps.push_back({start, step});
}

/// Animates one of a node's vectors.
Tween Whole(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to, float seconds) {
  return tween::To(
      node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 value) { (node.*set)(value); }, to,
      seconds);
}

/// Animates one axis of it, and leaves the other two to whoever else moves them.
Tween Axis(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), int axis, float to,
           float seconds) {
  const auto setAxis = [&node, get, set, axis](float value) {
    Vec3 vector = (node.*get)();
    vector[axis] = value;
    (node.*set)(vector);
  };
  return tween::To(
      node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, to, seconds);
}

// Takes the general form, since To blends with Lerp and a rotation needs Slerp. The starting
// rotation is read when the outer function runs, at the first step.
Tween Turn(Node& node, Quat (Node::*get)() const, void (Node::*set)(Quat), Quat to, float seconds) {
  return tween::Animate(node, seconds, [&node, get, set, to]() -> tween::Step {
    return [&node, set, to, from = (node.*get)()](float progress) { (node.*set)(Slerp(from, to, progress)); };
  });
}

}  // namespace

Tween Tween::Ease(tb::Ease ease) const {
  Set(state_, &TweenState::ease, ease);
  return *this;
}

Tween Tween::RealTime() const {
  Set(state_, &TweenState::realTime, true);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  Set(state_, &TweenState::delay, seconds);
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  // A count of 0 plays once, and a negative one plays without end.
  Set(state_, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
  Set(state_, &TweenState::loop, loop);
  return *this;
}

Tween Tween::KeepAlive() const {
  Set(state_, &TweenState::keepAlive, true);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  Set(state_, &TweenState::onComplete, std::move(call));
  return *this;
}

Tween Tween::OnRewind(std::function<void()> call) const {
  Set(state_, &TweenState::onRewind, std::move(call));
  return *this;
}

Tween Tween::OnKill(std::function<void()> call) const {
  Set(state_, &TweenState::onKill, std::move(call));
  return *this;
}

Tween Tween::Append(const Tween& step) const {
  const auto sequence = Living(state_), added = Living(step.state_);
  if (sequence && added) Place(*sequence, sequence->duration, added);
  return *this;
}

Tween Tween::Join(const Tween& step) const {
  const auto sequence = Living(state_), added = Living(step.state_);
  // After a Join the last entry is the joined step, which has the same start, so several can be
  // joined in a row.
  if (sequence && added) Place(*sequence, sequence->steps.empty() ? 0 : sequence->steps.back().start, added);
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  const auto sequence = Living(state_);
  return sequence ? Append(tween::Animate(*sequence->target, seconds, nullptr)) : *this;
}

// The call is the completion of a step without length, so it runs when the sequence reaches that
// point, and again after the sequence has gone back past it.
Tween Tween::AppendCallback(std::function<void()> call) const {
  const auto sequence = Living(state_);
  return sequence ? Append(tween::Animate(*sequence->target, 0, nullptr).OnComplete(std::move(call))) : *this;
}

bool Tween::isAlive() const { return Living(state_) != nullptr; }

bool Tween::isPlaying() const {
  const auto state = Living(state_);
  return state && state->playing;
}

void Tween::Kill() const {
  if (const auto state = Living(state_)) state->Kill();
}

void Tween::Complete() const {
  if (const auto state = Living(state_); state && state->playing) state->Finish();
}

void Tween::Restart() const {
  if (const auto state = Living(state_)) {
    // Finish looks at this flag after the completion has run, so a restart from there saves the
    // tween from being killed.
    state->playing = true;
    state->Rewind();
  }
}

void Tween::await_suspend(Task::Frame frame) const {
  // The test holds a weak handle, so waiting does not keep the tween alive, and a kill ends the
  // wait just as a normal end does.
  Wait::Until([tween = *this] { return !tween.isPlaying(); }).await_suspend(frame);
}

namespace tween {

Tween Animate(const Tracked& target, float seconds, std::function<Step()> begin) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->duration = std::max(seconds, 0.f);
  state->begin = std::move(begin);
  return Runner().Add(std::move(state));
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
  return To(
      target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return To(
      target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Sequence(const Tracked& target) { return Animate(target, 0, nullptr); }

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
  return Whole(node, &Node::position, &Node::SetPosition, worldPosition, seconds);
}

Tween MoveY(Node& node, float worldY, float seconds) {
  return Axis(node, &Node::position, &Node::SetPosition, 1, worldY, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
  return Whole(node, &Node::localPosition, &Node::SetLocalPosition, position, seconds);
}

Tween LocalMoveX(Node& node, float x, float seconds) {
  return Axis(node, &Node::localPosition, &Node::SetLocalPosition, 0, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
  return Axis(node, &Node::localPosition, &Node::SetLocalPosition, 1, y, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
  return Whole(node, &Node::localScale, &Node::SetLocalScale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }

Tween ScaleX(Node& node, float x, float seconds) {
  return Axis(node, &Node::localScale, &Node::SetLocalScale, 0, x, seconds);
}

Tween ScaleY(Node& node, float y, float seconds) {
  return Axis(node, &Node::localScale, &Node::SetLocalScale, 1, y, seconds);
}

Tween Rotate(Node& node, Quat worldRotation, float seconds) {
  return Turn(node, &Node::rotation, &Node::SetRotation, worldRotation, seconds);
}

Tween LocalRotate(Node& node, Quat rotation, float seconds) {
  return Turn(node, &Node::localRotation, &Node::SetLocalRotation, rotation, seconds);
}

// Blends the angles and not the rotations: from 0 to 720 degrees, half way is 360, a full turn
// already made.
Tween Spin(Node& node, Vec3 fromDegrees, Vec3 toDegrees, float seconds) {
  return Value(node, 0, 1, seconds, [&node, fromDegrees, toDegrees](float progress) {
    node.SetLocalRotation(FromEuler(Lerp(fromDegrees, toDegrees, progress)));
  });
}

// Draws the offsets now but reads the resting position at the first step. Half a second at a
// frequency of 20 gives 10 jolts and 11 offsets.
Tween Shake(Node& node, float strength, float seconds, float frequency) {
  // The offsets that it jolts between, the first and the last of them none.
  const int jolts = std::max(2, static_cast<int>(seconds * frequency));
  std::vector<Vec3> offsets(jolts + 1, Vec3(0));
  for (int i = 1; i < jolts; ++i) {
    const float angle = Random::Looks().Range(0.f, 2 * std::numbers::pi_v<float>);
    // The first jolt has full strength; of 10 jolts, offset 9 keeps 1 - 8 / 10 = 0.2 of it.
    const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(jolts);
    // The local position is measured in the parent's space, so the offset is turned from the
    // node's own axes into it.
    offsets[i] = node.localRotation() * Vec3(std::cos(angle), std::sin(angle), 0) * strength * fade;
  }
  const auto begin = [&node, offsets, jolts]() -> Step {
    return [&node, offsets, jolts, rest = node.localPosition()](float progress) {
      const float at = progress * static_cast<float>(jolts);
      // With 10 jolts, progress 0.25 gives 2.5, half way from offset 2 to offset 3. At progress 1
      // the limit holds the index at 9, and the blend lands on the last offset, which is zero.
      const int jolt = std::min(static_cast<int>(at), jolts - 1);
      node.SetLocalPosition(rest + Lerp(offsets[jolt], offsets[jolt + 1], at - static_cast<float>(jolt)));
    };
  };
  // The default curve would crowd the jolts into the beginning.
  return Animate(node, seconds, begin).Ease(Ease::Linear);
}

void Kill(const Tracked& target) {
  for (const auto& state : Runner().Of(&target)) state->Kill();
}

void Complete(const Tracked& target) {
  // The call through a handle checks each tween again, since the completion of an earlier one may
  // have ended it.
  for (const auto& state : Runner().Of(&target)) Tween(state).Complete();
}

bool IsTweening(const Tracked& target) {
  return std::ranges::any_of(Runner().Of(&target), &TweenState::playing);
}

void KillAll() {
  for (const auto& state : Runner().Of(nullptr)) state->Kill();
}

}  // namespace tween
}  // namespace tb
