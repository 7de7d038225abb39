// The rules that the game's sequences rely on: frame order, handles, tasks and scene changes.
#include <gmock/gmock.h>

#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/collider.hpp"
#include "engine/scene/path.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time.hpp"
#include "engine/tween/tween.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The shared record in which components, tasks, tweens and signals leave their marks. It outlives
// each test, so the fixture clears it first.
std::vector<std::string> notes;

class Actor : public Component {
 public:
  void Start() override { notes.push_back("start"); }
  void Update() override { notes.push_back("update"); }
  void OnDestroy() override { notes.push_back("destroy"); }
};

// Both parameters are taken by value because the coroutine keeps its own copies across the wait,
// after the caller's arguments are gone.
Task NoteAfter(Wait wait, std::string note) {
  co_await wait;
  notes.push_back(note);
}

Task Finish(Wait wait) { co_await wait; }

class SceneTest : public EngineFixture {
 protected:
  SceneTest() { notes.clear(); }

  // Counts the frames a task needs. The limit of 1000 keeps a task that never ends from hanging
  // the test, and still leaves room for the longest case, 900 frames.
  int FramesUntilDone(Task task) {
    const TaskHandle handle = owner.StartTask(std::move(task));
    int frames = 0;
    for (; handle.isRunning() && frames < 1000; ++frames) RunFrames(1);
    return frames;
  }

  // A live component that the tests start their tasks on. Its node also counts among the children
  // of the scene.
  Component& owner = scene().AddChild("owner").Add<Component>();
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Node& node = scene().AddChild("actor");
  node.Add<Actor>();
  owner.StartTask(NoteAfter(Wait::EndOfFrame(), "end of frame"));
  // With a duration of zero the tween acts in its first frame. Its node is destroyed there, yet
  // "destroy" is noted last, after the end of frame task, because destruction is put off.
  tween::Value(node, 0, 1, 0, [&node](float) {
    notes.push_back("tween");
    node.Destroy();
  });
  owner.StartTask(NoteAfter(Wait::NextFrame(), "task"));
  engine().Post([] { notes.push_back("completion"); });
  // The second frame shows that nothing is noted twice: the exact list would fail on another
  // "update" from the destroyed actor.
  RunFrames(2);
  EXPECT_THAT(notes,
              ElementsAre("completion", "start", "update", "task", "tween", "end of frame", "destroy"));
}

TEST_F(SceneTest, WaitsLastWholeFrames) {
  // A second has 30 frames and waits round up: 0.05 s is 1.5 frames and takes 2. Exact multiples
  // such as 0.1 s must not gain a frame through float rounding, and even a zero wait takes one.
  const std::pair<float, int> cases[] = {{0, 1},    {0.01f, 1}, {0.05f, 2}, {0.1f, 3},
                                         {0.3f, 9}, {1, 30},    {30, 900}};
  for (const auto& [seconds, frames] : cases)
    EXPECT_EQ(FramesUntilDone(Finish(Wait::Seconds(seconds))), frames) << seconds;
  Time::SetScale(1.5f);
  // Game time runs 1.5 times as fast, so a second passes in 30 / 1.5 = 20 frames. Real time
  // ignores the scale.
  EXPECT_EQ(FramesUntilDone(Finish(Wait::Seconds(1))), 20);
  EXPECT_EQ(FramesUntilDone(Finish(Wait::RealSeconds(1))), 30);
}

TEST_F(SceneTest, GameTimeStandsStillAtScaleZero) {
  Time::SetScale(0);
  owner.StartTask(NoteAfter(Wait::Seconds(0.01f), "game"));
  owner.StartTask(NoteAfter(Wait::RealSeconds(1), "real"));
  RunSeconds(5);
  EXPECT_THAT(notes, ElementsAre("real"));
  Time::SetScale(1);
  // One frame adds 1/30 s of game time, more than the 0.01 s still to wait.
  RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("real", "game"));
}

// Hiding the node stops its tasks, but the code already running goes on to its next wait. This
// task has none and returns normally to the one awaiting it.
Task HideAndCarryOn(Handle<Node> node) {
  node->SetActive(false);
  notes.push_back("inner carries on");
  co_return;
}

Task StopItself(Handle<Node> node, bool waitFirst) {
  if (waitFirst) co_await Wait::NextFrame();
  co_await HideAndCarryOn(node);
  // Showing the node again doesn't bring back the stopped task, so the wait below is where it
  // ends.
  node->SetActive(true);
  notes.push_back("outer carries on");
  co_await Wait::NextFrame();
  notes.push_back("past the wait");
}

TEST_F(SceneTest, ATaskThatStopsItselfEndsAtItsNextWait) {
  for (const bool waitFirst : {false, true}) {
    notes.clear();
    // A second task on the same component shows that hiding the node stops waiting tasks too: its
    // note must never appear.
    owner.StartTask(NoteAfter(Wait::Seconds(0.2f), "sibling"));
    owner.StartTask(StopItself(owner.node(), waitFirst));
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("inner carries on", "outer carries on"));
  }
}

TEST_F(SceneTest, WhatOutlivesANodeFindsItGone) {
  Node& node = scene().AddChild("doomed");
  const Handle<Node> handle = node;
  const Handle<Component> part = node.AddChild("child").Add<Component>();
  Signal<> signal;
  signal.Connect(*part, [] { notes.push_back("signal"); });
  part->StartTask(NoteAfter(Wait::Seconds(0.1f), "task"));
  tween::Scale(node, 2, 0.1f).OnComplete([] { notes.push_back("tween"); });

  node.Destroy();
  // Destroy only marks the node. The handle holds and the child is still counted until the frame
  // has run, but a search by name already passes it over.
  EXPECT_TRUE(handle);
  EXPECT_EQ(scene().childCount(), 2);
  EXPECT_EQ(scene().Find("doomed"), nullptr);
  // The outer completion belongs to nobody and runs. The inner one is bound to the doomed
  // component and must be dropped with it.
  engine().Post([this, part] { engine().Post(*part, [] { notes.push_back("completion"); }); });
  RunSeconds(1);
  signal.Emit();
  EXPECT_FALSE(handle || part);
  // Use of a handle whose node is gone throws instead of touching freed memory.
  EXPECT_THROW(handle->SetActive(true), SceneError);
  EXPECT_THAT(notes, ElementsAre());
}

Task LookForNothing(Handle<Node> node) {
  co_await Wait::NextFrame();
  node->At("nothing");
}

TEST_F(SceneTest, AFailingTaskIsLoggedAndTheFrameGoesOn) {
  // Started before the task that notes "next", so its exception would stop that one if it left the
  // task runner.
  owner.StartTask(LookForNothing(owner.node()));
  owner.StartTask(NoteAfter(Wait::NextFrame(), "next"));
  RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("next"));
  EXPECT_THAT(Problems::Take(), ElementsAre(HasSubstr("has no \"nothing\"")));
}

TEST(ScenesTest, ABackgroundLoadIsHeldAndKeptNodesSurviveIt) {
  const TempFolder data;
  data.Write("_game/Scenes/next.xml",
             R"(<Node preload="_game/A, _game/B"><Node name="box" tag="Box"/></Node>)");
  data.Write("_game/A.xml", "<Node/>");
  data.Write("_game/B.xml", "<Node/>");
  Engine engine({.dataFolder = data.path()});
  Scenes& scenes = engine.scenes();
  const Handle<Node> kept = scenes.active().AddChild("kept"), dropped = scenes.active().AddChild("dropped");
  scenes.KeepAcrossScenes(*kept);

  const auto load = scenes.LoadInBackground("next");
  // While activation is held back, progress stops at 0.9 and the old scene stays alive, however
  // many frames pass.
  load->allowActivation = false;
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(dropped);

  load->allowActivation = true;
  engine.Step();
  // A single step swaps the scenes: the node that was kept moves over, and the other one goes with
  // the old scene.
  EXPECT_TRUE(load->isDone && kept && !dropped);
  EXPECT_EQ(scenes.FindByTag("Box")->path(), "next/box");
}

TEST_F(SceneTest, ARayThroughAScreenPointHitsTheNearestBoxOfItsLayers) {
  Node& eye = scene().AddChild("camera");
  eye.SetLocalPosition({0, 15, 12});
  eye.SetLocalRotation(FromEuler({-50, 0, 0}));
  const Camera& camera = eye.Add<Camera>();
  Node& tile = scene().AddChild("tile");
  tile.SetLocalPosition({2, 2, 1});
  tile.Add<Collider>();
  Node& floor = scene().AddChild("floor");
  floor.layer = "Floor";
  floor.Add<Collider>().box = {50, 0, 50};

  // Goes from world to screen and back to a ray, so both conversions must agree for the ray to
  // pass through the tile. The floor lies behind the tile on the same ray.
  const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(tile.position())));
  EXPECT_EQ(Raycast(ray, LayerFilter::Except("None"))->node, &tile);
  EXPECT_NEAR(Raycast(ray, LayerFilter::Only("Floor"))->point.y, 0, 1e-3);
  tile.SetActive(false);
  // With the tile inactive and the floor filtered out, the ray has nothing left to hit.
  EXPECT_FALSE(Raycast(ray, LayerFilter::Except("Floor")));
}

TEST(SmoothPathTest, IsWalkedAtAnEvenPace) {
  const SmoothPath path({{0, 0, 0}, {10, 0, 0}, {11, 0, 1}, {11, 0, 4}});
  // The points are 10, about 1.4 and 3 apart. Equal steps along the curve must still cover equal
  // distances, or a walker would change speed at each point.
  for (float at = 0; at + 0.25f < path.length(); at += 0.25f) {
    EXPECT_NEAR(glm::distance(path.PointAtDistance(at), path.PointAtDistance(at + 0.25f)), 0.25f, 0.01f);
  }
  EXPECT_EQ(path.PointAtDistance(99), Vec3(11, 0, 4));
  // Past the end, Loop wraps round: 2 beyond the full length is 2 from the start, where the path
  // runs along x.
  EXPECT_NEAR(path.PointAtDistance(path.length() + 2, PathEnd::Loop).x, 2, 0.01f);
}

}  // namespace
}  // namespace tb
