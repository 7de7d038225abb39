/*
 * Runs tweens on a single node for set times and compares where it ends up. The tests cover
 * easing, delays, loops, killing, completing, sequences and awaiting. Positions follow from
 * elapsed time, so each RunSeconds adds to those before it.
 */
#include "engine/tween/tween.hpp"

#include "engine/time.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

class TweenTest : public EngineFixture {
 protected:
  float x() const { return node.localPosition().x; }
  // Linear, so that the position is simply the share of the time passed; the default ease would
  // bend it.
  Tween MoveTo(float to, float seconds) { return tween::LocalMoveX(node, to, seconds).Ease(Ease::Linear); }

  Node& node = scene().AddChild("node");
};

TEST_F(TweenTest, EasesOutAndRunsOnAnInactiveNodeButNotInStoppedTime) {
  node.SetActive(false);
  tween::LocalMoveX(node, 8, 1);
  RunSeconds(0.5f);
  // The default ease slows towards the end: halfway it has covered 1 - 0.5 * 0.5 = 0.75 of the
  // way, and 0.75 * 8 = 6.
  EXPECT_NEAR(x(), 6, 1e-3);
  Time::SetScale(0);
  tween::Scale(node, 2, 1).RealTime();
  RunSeconds(1);
  EXPECT_NEAR(x(), 6, 1e-3);
  EXPECT_EQ(node.localScale(), Vec3(2));
}

TEST_F(TweenTest, ADelayedYoyoStartsFromWhereTheNodeIsByThen) {
  int completions = 0;
  MoveTo(10, 1).Delay(1).Loops(2, Loop::Yoyo).OnComplete([&] { ++completions; });
  RunSeconds(0.5f);
  // Moves the node during the delay. The tween reads its start when the delay ends, so the way
  // back leads to 4, not 0.
  node.SetLocalPosition({4, 0, 0});
  RunSeconds(1.5f);
  EXPECT_NEAR(x(), 10, 1e-3);
  RunSeconds(1);
  EXPECT_EQ(x(), 4);
  // Both loops together count as one completion.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingStopsItAndCompletingEndsItByTarget) {
  int completions = 0;
  MoveTo(10, 1).OnComplete([&] { ++completions; });
  RunSeconds(0.5f);
  tween::Kill(node);
  RunSeconds(1);
  // Killed halfway, the node stays at 5 and the callback isn't called, so the count below comes
  // from Complete alone.
  EXPECT_NEAR(x(), 5, 1e-3);

  MoveTo(20, 1).OnComplete([&] { ++completions; });
  tween::Complete(node);
  EXPECT_EQ(x(), 20);
  EXPECT_EQ(completions, 1);

  tween::Shake(node, 1, 0.5f, 10);
  RunFrames(4);
  EXPECT_NE(node.localPosition(), Vec3(20, 0, 0));
  tween::Complete(node);
  // A shake ends exactly where it began, with no drift left behind.
  EXPECT_EQ(node.localPosition(), Vec3(20, 0, 0));
}

TEST_F(TweenTest, AKeptSequencePlaysItsStepsAgainAfterARestart) {
  int calls = 0;
  // Move and scale share the first second, a pause fills the next, then the callback runs and the
  // last move takes the third. At 1.5 s the node therefore rests at 10.
  const Tween sequence = tween::Sequence(node)
                             .Append(MoveTo(10, 1))
                             .Join(tween::Scale(node, 3, 0.5f))
                             .AppendInterval(1)
                             .AppendCallback([&] { ++calls; })
                             .Append(MoveTo(30, 1))
                             .KeepAlive();
  for (int round = 1; round <= 2; ++round) {
    RunSeconds(1.5f);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(node.localScale().x, 3);
    RunSeconds(1.5f);
    EXPECT_EQ(x(), 30);
    EXPECT_EQ(calls, round);
    EXPECT_FALSE(sequence.isPlaying());
    sequence.Restart();
    // Restart rewinds the whole chain to the position before its first step, not to where the
    // second move began.
    EXPECT_EQ(x(), 0);
  }
}

Task Await(Tween tween) { co_await tween; }

TEST_F(TweenTest, ATaskThatAwaitsItGoesOnHoweverItEnds) {
  const Tween tween = MoveTo(1, 1).Loops(kForever);
  const TaskHandle task = node.Add<Component>().StartTask(Await(tween));
  RunSeconds(5);
  EXPECT_TRUE(task.isRunning());
  tween::KillAll();
  // The task wakes in the frame after the kill; a tween that loops for ever would otherwise hold
  // it for good.
  RunFrames(1);
  EXPECT_FALSE(task.isRunning());
}

}  // namespace
}  // namespace tb
