/*
 * Draws small scenes through a real GL context and reads the picture back to check what is visible
 * at chosen places. The fixture writes its own models and pictures, and Show builds a world around
 * a fixed camera, a light and the lawn. Places are given in world units and answered with the
 * names of the bright channels, so "rb" means red and blue.
 */
#include "engine/assets/templates.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/world/light.hpp"
#include "engine/world/model.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {
namespace {

/// Looks straight down on a green lawn with a blue pond, at 20 pixels to a unit.
class WorldRendererTest : public EngineFixture {
 protected:
  WorldRendererTest() {
    data.Write("Lawn.model", "disc #00FF00 size=60\ndisc #0000FF at=3,.02,0 size=1");
    data.Write("Ball.model", "sphere #FF0000 size=2 stand outline=4");
    data.Write("Ball.portrait", "<portrait model='Ball' centre='0 0 0' span='6' pitch='0'/>");
    data.Write("Square.svg",
               "<svg width='64' height='64'><rect width='64' height='64' fill='#FFFFFF'/></svg>");
    // The files have to be written before the engine restarts on their folder. The aspect fits the
    // 200 by 400 picture, whose 400 pixels show twice the orthographic size of 10, hence 20 pixels
    // to a unit.
    Restart({.dataFolder = data.path(), .aspect = 0.5f});
  }

  Node& Show(const std::string& nodes) {
    data.Write("World.xml",
               "<Node name='World'>"
               "<Camera name='camera' tag='MainCamera' pos='0 9 0' rot='-90 0 0' orthographicSize='10'/>"
               "<Light name='sun' rot='90 0 0'/><Model name='lawn' model='Lawn' backdrop='true'/>" +
                   nodes + "</Node>");
    Node& world = Instantiate("World", scene());
    Draw();
    return world;
  }

  void Draw() {
    RunFrames(1);
    renderer.Draw({200, 400});
    picture = renderer.ReadPixels();
  }

  /// Which channels are bright at a place, in units from the middle of the picture with y up.
  std::string At(float x, float y) const {
    const auto pixel = picture.at(static_cast<int>(100 + 20 * x), static_cast<int>(200 - 20 * y));
    return std::string(pixel.r > 100 ? "r" : "") + (pixel.g > 100 ? "g" : "") + (pixel.b > 100 ? "b" : "");
  }

  TempFolder data;
  // Declared before the renderer, so the context exists first and is destroyed last.
  GlContext context;
  Renderer renderer;
  Bitmap picture;
};

TEST_F(WorldRendererTest, AModelHasAnOutlineAndFollowsItsMaterial) {
  Material& material = Show("<Model name='ball' model='Ball'/>").At<Model>("ball").material();
  EXPECT_EQ(At(0, 0), "r");
  // The ball's radius is 1, so this place is just outside it, on the dark outline.
  EXPECT_EQ(At(1.01f, 0), "");
  EXPECT_EQ(At(1.5f, 0), "g");

  material.EnableKeyword("_EMISSION");
  material.SetColor("_EmissionColor", {0, 0, 1});
  Draw();
  EXPECT_EQ(At(0, 0), "rb");

  material.SetColor("_EmissionColor", kBlack);
  material.SetColor("_Color", kWhite.WithAlpha(0.5f));
  Draw();
  // Half transparent, the red ball lets the green lawn shine through.
  EXPECT_EQ(At(0, 0), "rg");
}

TEST_F(WorldRendererTest, TheKeptBackdropFollowsTheCameraTheLightAndTheScenery) {
  Node& world = Show("");
  EXPECT_EQ(At(3, 0), "b");
  // A shake slides the picture; a longer way paints it anew.
  for (const float way : {0.7f, 5.f}) {
    world.At("camera").SetPosition({way, 9, way});
    Draw();
    // The picture shifts against the camera: after a way of 5 the pond at 3,0 shows at -2,5.
    EXPECT_EQ(At(3 - way, way), "b") << way;
  }

  world.At<Light>("sun").color = kBlack;
  Draw();
  Draw();
  EXPECT_LT(picture.at(0, 0).g, 160);

  world.At("lawn").SetActive(false);
  Draw();
  // A hidden lawn must not live on in the kept backdrop.
  EXPECT_EQ(picture.at(0, 0).g, 0);
}

TEST_F(WorldRendererTest, ParticlesHideBehindModels) {
  Show(
      "<Model name='ball' model='Ball'/>"
      "<ParticleSystem sprite='Square' burst='1' size='4' colors='#0000FF' additive='true'/>");
  // The square reaches 2 to each side, so at 1.6 it shows beyond the ball and adds its blue to the
  // lawn's green.
  EXPECT_EQ(At(1.6f, 0), "gb");
  EXPECT_EQ(At(0, 0), "r");
}

TEST_F(WorldRendererTest, APortraitStandsUprightOnAClearBackground) {
  Show("<Node name='screen'><Canvas/><Image name='face' sprite='Ball' size='600 600'/></Node>");
  EXPECT_EQ(At(0, 1), "r");
  // The lawn shows through below the ball; a picture turned upside down would swap the two.
  EXPECT_EQ(At(0, -1), "g");
}

}  // namespace
}  // namespace tb
