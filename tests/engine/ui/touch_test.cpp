/*
 * Checks which control a touch reaches and which handlers it calls, on screens that the tests
 * write out as markup. The fixture turns presses, moves and releases into input and runs a frame
 * after each, and a listener notes the handlers in the order they were called. Reading the notes
 * empties them, so an expectation covers just what happened since the one before.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_query.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace tb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TouchTest = UiFixture;

TEST_F(TouchTest, OnlyWhatTakesTouchesKeepsThemFromAButton) {
  // Each cover lies over the button, and the flag says whether it keeps the tap. Being invisible
  // does not matter: the fully transparent image still blocks, while the text and the plain image
  // let the tap through. The last four have an image that takes touches but is switched off by its
  // group, clipped away, sorted below or in the world.
  const std::pair<const char*, bool> covers[] = {
      {"<Image name='c' stretch='0'/>", false},
      {"<Text name='c' stretch='0' text='x'/>", false},
      {"<Image name='c' stretch='0' color='#00000000' touch='true'/>", true},
      {"<Button name='c' stretch='0' interactable='false' onClick='Other'/>", true},
      {"<Slider name='c' stretch='0'/>", false},
      {"<Image name='c' stretch='0' scale='0' touch='true'/>", false},
      {"<CanvasGroup name='c' touch='false'><Image name='i' size='900' touch='true'/></CanvasGroup>", false},
      {"<Clip name='c' pos='300 0' size='50'><Image name='i' size='900' touch='true'/></Clip>", false},
      {"<Canvas name='c' order='-1'><Image name='i' size='900' touch='true'/></Canvas>", false},
      {"<Canvas name='c' world='true'><Image name='i' size='900' touch='true'/></Canvas>", false},
  };
  for (const auto& [cover, blocks] : covers) {
    SCOPED_TRACE(cover);
    Show(std::string("<Button name='b' size='200' onClick='Click'/>") + cover);
    Tap(CenterOf("b"));
    EXPECT_EQ(Calls().size(), blocks ? 0 : 1);
    // Show adds a screen without removing the one before, which would otherwise still lie under
    // the next case.
    At(".").Destroy();
  }
}

TEST_F(TouchTest, SortOrderBeatsTreeOrderAndAHitBubblesToItsControl) {
  Show(R"(<Canvas name='raised' order='5'>
            <Button name='b' size='10' onClick='Click'><Image name='face' size='200' touch='true'/></Button>
          </Canvas>
          <Button name='later' size='200' onClick='Other'/>)");
  // 50 from the centre is outside the raised button's own 10 units but on its 200 wide face, so
  // the click has to travel from the image up to its parent.
  const Vec2 point = CenterOf("later") + Vec2(50, 0);
  EXPECT_THAT(UiRaycastAll(point), ElementsAre(&At("//face"), &At("later")));
  Tap(point);
  // The tree stays as it is; the new order alone puts the other button on top.
  At<Canvas>("raised").sortOrder = -5;
  Tap(point);
  EXPECT_THAT(Calls(), ElementsAre("Click", "Other"));
}

TEST_F(TouchTest, APressThatIsCutShortIsReleasedButNoTap) {
  Show("<Button name='b' size='200' onClick='Click' onPress='Press' onRelease='Release'/>");
  Button& button = At<Button>("b");
  Tap(CenterOf("b"));
  EXPECT_THAT(Calls(), ElementsAre("Press", "Release", "Click"));

  // Ways to break off a press: leaving the button, whose half width is 100, cancelling the input,
  // and switching the node or the control off and on again.
  const std::function<void()> interruptions[] = {
      [&] {
        MoveBy({300, 0}, 2);
      },
      [&] { engine().input().Cancel(); },
      [&] {
        button.node().SetActive(false);
        button.node().SetActive(true);
      },
      [&] {
        button.SetInteractable(false);
        button.SetInteractable(true);
      },
  };
  for (const auto& interrupt : interruptions) {
    Press(CenterOf("b"));
    EXPECT_EQ(button.state(), ButtonState::Pressed);
    interrupt();
    Release();
    // The finger is lifted after the interruption, yet the release must be reported once and no
    // click may follow.
    EXPECT_THAT(Calls(), ElementsAre("Press", "Release"));
    EXPECT_EQ(button.state(), ButtonState::Normal);
  }

  Press(CenterOf("b"));
  // Taken while the button still exists, to look at the same place after it is gone.
  const Vec2 point = CenterOf("b");
  button.node().Destroy();
  RunFrames(1);
  Release();
  // A destroyed button reports no release, unlike one that was merely switched off.
  EXPECT_THAT(Calls(), ElementsAre("Press"));
  EXPECT_EQ(UiRaycast(point), nullptr);
}

TEST_F(TouchTest, TouchesPassThroughACutOutThatFollowsItsTarget) {
  Show(R"(<Button name='b' size='200' onClick='Click'/>
          <Button name='other' pos='0 400' size='200' onClick='Other'/>
          <Include name='dim' src='_game/Kit/Dim'><CutOut name='hole'/></Include>)");
  Tap(CenterOf("b"));
  EXPECT_THAT(Calls(), IsEmpty());

  // The hole is fitted before the button moves, so the tap at the new place gets through only if
  // the hole keeps following its target.
  At<CutOut>("dim/hole").FitTo(At("b"));
  At("b").SetAnchoredPosition({-300, -300});
  Tap(CenterOf("b"));
  Tap(CenterOf("other"));
  EXPECT_THAT(Calls(), ElementsAre("Click"));

  // Without its hole the dim layer covers the button again.
  At("dim/hole").SetActive(false);
  Tap(CenterOf("b"));
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(TouchTest, TogglesAndSlidersFollowTheFinger) {
  Show(R"(<Include src='_game/Kit/Toggle' pos='0 300' onChange='Change'/>
          <Include src='_game/Kit/Slider' size='440 40' onChange='Other'/>)");
  Tap(CenterOf("toggle"));
  EXPECT_TRUE(At<Toggle>("toggle").isOn());
  EXPECT_TRUE(At("toggle/on").activeSelf());
  EXPECT_FALSE(At("toggle/off").activeSelf());
  EXPECT_THAT(Calls(), ElementsAre("Change"));

  Press(CenterOf("slider"));
  // From the middle at 0.5, 100 units add a quarter, so the full travel is 400 of the slider's
  // 440. The 200 upwards takes the finger off the slider, which must keep following it.
  MoveBy({100, 200}, 1);
  EXPECT_FLOAT_EQ(At<Image>("slider/fill").fillAmount, 0.75f);
  EXPECT_FLOAT_EQ(CenterOf("//track/knob").x, engine().input().pointer().x);
  MoveBy({400, 0}, 1);
  EXPECT_EQ(At<Slider>("slider").value(), 1);
  // The press itself sets a value, so it counts as a change before the two moves.
  EXPECT_THAT(Calls(), ElementsAre("Other", "Other", "Other"));
}

TEST_F(TouchTest, AnInputFieldTakesWholeCharactersOnlyWhileItHasTheFocus) {
  Show("<Include src='_game/Kit/InputField' limit='3' onChange='Change' onSelect='Select'/>");
  const auto type = [&](std::string_view keys) {
    engine().input().Type(keys);
    // The field takes up the typed keys during a frame, so the label is read after one.
    RunFrames(1);
    return *TextOf(At("input/label"));
  };
  EXPECT_EQ(type("a"), "");
  Tap(CenterOf("input"));
  EXPECT_TRUE(engine().input().wantsKeyboard);
  // The limit counts characters and not bytes: the fourth is dropped although each Korean one
  // takes three bytes in UTF-8. The "a" typed before the focus must not turn up here either.
  EXPECT_EQ(type("a한글자"), "a한글");
  // One backspace removes a whole character, not its last byte.
  EXPECT_EQ(type("\b"), "a한");
  EXPECT_THAT(Calls(), ElementsAre("Select", "Change", "Change"));

  Tap({10, 10});
  EXPECT_FALSE(engine().input().wantsKeyboard);
  EXPECT_EQ(type("b"), "a한");
}

}  // namespace
}  // namespace tb
