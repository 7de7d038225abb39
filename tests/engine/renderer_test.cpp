/*
 * Renders small scenes without a window and judges them by the pixels read back. Show writes a
 * screen file into a temporary data folder, instantiates it and calls Draw, which runs a frame,
 * renders and replaces the shared picture. At and Count then read that picture, so a test that
 * changes a node must call Draw again before it looks.
 */
#include "engine/draw/renderer.hpp"

#include <gmock/gmock.h>

#include "engine/assets/files.hpp"
#include "engine/assets/templates.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

using Rgb = glm::ivec3;

constexpr Rgb kBlackPixel{0, 0, 0}, kWhitePixel{255, 255, 255};
constexpr Rgb kRedPixel{255, 0, 0}, kGreenPixel{0, 255, 0}, kBluePixel{0, 0, 255};

// Allows 3 of 255 per channel, which absorbs rounding in blending but still tells the test colours
// apart.
bool IsNear(Rgb a, Rgb b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Rgb(3))); }

MATCHER_P(Shows, expected, "") {
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  return IsNear(arg, expected);
}

/// Draws on a black screen with one pixel to two units.
class RendererTest : public EngineFixture {
 protected:
  RendererTest() {
    data.Write("_game/inline_sprites.xml",
               "<InlineSprites><Sprite name='Flag' path='Flag'/></InlineSprites>");
    // Red above blue, so a picture drawn upside down shows at once.
    data.Write("Flag.svg", R"(<svg width="10" height="10">
      <rect width="10" height="5" fill="#FF0000"/><rect y="5" width="10" height="5" fill="#0000FF"/></svg>)");
    Restart({.dataFolder = data.path(), .aspect = 0.5f});
  }

  Node& Show(const std::string& nodes) {
    // The black image fills the screen behind the nodes under test, so Count sees no other
    // background.
    data.Write("Screen.xml", "<Node name='Screen'><Canvas/><Image name='back' stretch='0' color='#000000'/>" +
                                 nodes + "</Node>");
    Node& screen = Instantiate("Screen", scene());
    Draw();
    return screen;
  }

  void Draw() {
    RunFrames(1);
    renderer.Draw({500, 1000});
    picture = renderer.ReadPixels();
  }

  /// In units from the middle of the screen, y up.
  Rgb At(int x, int y) const { return picture.at(250 + x / 2, 500 - y / 2); }

  // The pixel count must match the size that Draw passes to the renderer.
  int Count(Rgb color) const {
    return static_cast<int>(std::count_if(picture.data(), picture.data() + 500 * 1000,
                                          [&](Rgb pixel) { return IsNear(pixel, color); }));
  }

  TempFolder data;
  // Declared before the renderer, so it is created first and outlives it; GL objects need their
  // context when they are released.
  GlContext context;
  Renderer renderer;
  Bitmap picture;
};

TEST_F(RendererTest, BlendsClipsAndGraysImages) {
  Show(R"(
    <Image name="flag" pos="0 600" size="301 200" sprite="Flag"/>
    <Image name="red" pos="0 300" size="600 100" color="#FF0000"/>
    <Image name="veil" pos="-200 300" size="100 100" color="#0000FF80"/>
    <Image name="glow" pos="200 300" size="100 100" color="#00FF00" additive="true"/>
    <Clip name="clip" size="100 100"><Image name="large" size="400 400" color="#00FF00"/></Clip>
    <Image name="off" pos="0 -300" size="100 100" sprite="Flag"><Button interactable="false"/></Image>)");

  EXPECT_THAT(At(146, 696), Shows(kRedPixel)) << "upright, and solid to its corners";
  EXPECT_THAT(At(-146, 504), Shows(kBluePixel));
  // Alpha 80 in hex is 128 / 255, about half: red falls to 127 and blue rises to 128.
  EXPECT_THAT(At(-200, 300), Shows(Rgb(127, 0, 128)));
  // Adding green to the red beneath gives yellow, which also keeps this square out of the green
  // count below.
  EXPECT_THAT(At(200, 300), Shows(Rgb(255, 255, 0)));
  // The clip is 100 units wide, so 50 by 50 pixels remain of an image four times as wide.
  EXPECT_EQ(Count(kGreenPixel), 50 * 50);
  // The point lies in the flag's red upper half. Red weighs 0.299 in the gray, and 0.299 * 255 is
  // about 76.
  EXPECT_THAT(At(0, -270), Shows(Rgb(76)));
}

TEST_F(RendererTest, ASpriteStaysSharpWhenItsNodeGrows) {
  Node& flag = Show(R"(<Image name="flag" size="80 80" sprite="Flag"/>)").At("flag");
  // The seam between the colours is in the middle, and the samples lie within two pixels of it. An
  // 80 unit picture merely stretched four times would blend red and blue there.
  flag.SetLocalScale(4);
  Draw();
  EXPECT_THAT(At(0, 2), Shows(kRedPixel));
  EXPECT_THAT(At(0, -2), Shows(kBluePixel));
}

TEST_F(RendererTest, DrawsTextWithOutlineColoursSpritesAndACharacterLimit) {
  // The tags are escaped for the XML reader and reach the text as plain angle brackets. White can
  // come only from the H, green from the second character and red from the sprite.
  Text& text = Show(R"(<Text name="text" size="900 300" fontSize="150" outlineColor="#FFFF00"
                        text="H&lt;color=#00FF00>国&lt;sprite name=Flag>"/>)")
                   .At<Text>("text");
  for (const Rgb color : {kWhitePixel, kGreenPixel, kRedPixel, Rgb(255, 255, 0)})
    EXPECT_GT(Count(color), 500);

  const int letter = Count(kWhitePixel);
  text.maxVisibleCharacters = 1;
  Draw();
  // The limit hides the later characters, outline aside, without changing how much of the H is
  // painted.
  EXPECT_EQ(Count(kWhitePixel), letter);
  EXPECT_EQ(Count(kGreenPixel) + Count(kRedPixel), 0);
}

TEST_F(RendererTest, TheWipeGoesFromClearToCovered) {
  Wipe& wipe = Show(R"(<Wipe name="wipe" stretch="0" color="#0000FF"/>)").At<Wipe>("wipe");
  EXPECT_EQ(Count(kBlackPixel), 500 * 1000);
  wipe.blend = 0;
  Draw();
  // Halfway, the wipe has covered the top left corner but not yet the bottom right one.
  EXPECT_THAT(At(-490, 990), Shows(kBluePixel));
  EXPECT_THAT(At(490, -990), Shows(kBlackPixel));
  wipe.blend = -1;
  Draw();
  EXPECT_EQ(Count(kBluePixel), 500 * 1000);
}

TEST_F(RendererTest, KeepsDrawingTrulyAfterItsPicturesOutgrowTheirRoom) {
  std::string sheets;
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Sheet" + std::to_string(i);
    data.Write(name + ".svg", R"(<svg width="10" height="10"><rect width="1" height="1"/></svg>)");
    // Each sheet has its own sprite name and is 2000 pixels wide on screen, so the five can't
    // share one picture. Their only painted square falls outside the screen, which leaves the flag
    // and the letter in view.
    sheets += "<Image name='sheet' size='4000 4000' sprite='" + name + "'/>";
  }
  Node& screen = Show("<Node name='sheets'>" + sheets + R"(</Node>
    <Image name="flag" pos="0 600" size="100 100" sprite="Flag"/><Text name="text" text="H" fontSize="150"/>)");
  const int letter = Count(kWhitePixel);
  screen.At("sheets").SetActive(false);
  Draw();
  EXPECT_THAT(At(0, 630), Shows(kRedPixel));
  // Without this, a letter that was never drawn would pass the comparison below as zero equal to
  // zero.
  EXPECT_GT(letter, 0);
  EXPECT_EQ(Count(kWhitePixel), letter);
}

TEST_F(RendererTest, SavesPngsOrSaysWhyNot) {
  Show("");
  picture.SavePng(data / "shot.png");
  EXPECT_THAT(ReadFile(data / "shot.png").value(), ::testing::StartsWith("\x89PNG"));
  // The missing folder isn't created; the failure reaches the caller as an exception.
  EXPECT_THROW(picture.SavePng(data / "absent/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace tb
