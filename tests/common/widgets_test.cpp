/*
 * Runs the shared widgets frame by frame and reads the result from the nodes they change. Tint
 * changes, typed text, counters and path movement need time to pass, so a test starts them, runs
 * frames or seconds, and only then compares.
 */
#include "common/widgets/loading_rotate_always.hpp"
#include "common/widgets/multi_image_button.hpp"
#include "common/widgets/typewriter_text.hpp"
#include "common/widgets/widget_extras.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using Widgets = EngineFixture;

TEST_F(Widgets, AGreyedButtonKeepsItsColoursThroughStateChanges) {
  Node& card = scene().AddChild("card");
  auto& frame = card.AddChild("Frame").Add<Image>();
  auto& character = card.AddChild("Character").Add<Image>();
  card.Add<MultiImageTargetGraphics>().targetGraphics = {frame, character};
  auto& button = card.Add<MultiImageButtonGray>();
  button.colors.disabled = kRed;

  button.SetInteractable(false);
  // Gives the tint time to reach the disabled colour on both images, not just on the button's own.
  RunSeconds(1);
  EXPECT_EQ(frame.tint(), kRed);
  EXPECT_EQ(character.tint(), kRed);

  button.SetGray(true, "Character");
  button.SetInteractable(true);
  RunSeconds(1);
  // The grey state holds back the button's own colours: it can be pressed again, yet the frame
  // keeps the red it had.
  EXPECT_EQ(frame.tint(), kRed);
  EXPECT_EQ(character.tint(), (Color{0.4f, 0.4f, 0.4f, 1}));

  button.SetGray(true);
  // Without a name the frame takes a half-transparent black, while the named call above left it
  // alone.
  EXPECT_EQ(frame.tint(), (Color{0, 0, 0, 0.5f}));
  // Naming one child is enough to end the grey state for both images.
  button.SetGray(false, "Character");
  EXPECT_EQ(frame.tint(), kWhite);
  EXPECT_EQ(character.tint(), kWhite);
}

TEST_F(Widgets, TextsAndSpinnersRunWhileTheGameStandsStill) {
  // Scaled time stands still from here on, so whatever moves below must run on unscaled time.
  Time::SetScale(0);
  auto& speech = scene().AddChild("speech").Add<Text>();
  auto& counter = scene().AddChild("counter").Add<Text>();
  Node& spinner = scene().AddChild("spinner").Add<LoadingRotateAlways>().node();
  TypewriterText::DoText(speech, "성문을 지켜요!", 1);
  TypewriterText::DoCounter(counter, 5, 50, 1);
  // Checked before the first frame: the text is hidden and the counter shows its start value at
  // once, so the final text never flashes up.
  EXPECT_EQ(speech.maxVisibleCharacters, 0);
  EXPECT_EQ(counter.text(), "5");

  RunFrames(8);
  EXPECT_GT(speech.maxVisibleCharacters, 0);
  // The text has eight characters, counting the space. Counting its UTF-8 bytes would give far
  // more.
  EXPECT_LT(speech.maxVisibleCharacters, 8);
  EXPECT_GT((spinner.rotation() * kUp).x, 0.9f) << "a quarter turn, clockwise";

  RunSeconds(1);
  EXPECT_EQ(speech.maxVisibleCharacters, 8);
  EXPECT_EQ(counter.text(), "50");
}

TEST_F(Widgets, AFollowerWrapsAroundItsPath) {
  auto& path = scene().AddChild("path").Add<BezierPath>();
  path.SetPoints({{0, 0, 0}, {4, 0, 0}});
  auto& follower = scene().AddChild("follower").Add<PathFollow>();
  follower.path = path;
  RunSeconds(1);
  EXPECT_NEAR(follower.node().position().x, 1, 0.01f);
  // The direction is along the path from its first point to its second, so the follower is not on
  // its way back.
  EXPECT_NEAR(follower.node().forward().x, 1, 0.01f);
}

}  // namespace
}  // namespace tb
