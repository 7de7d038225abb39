// Draws tests/data/Gallery with no display.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/draw/renderer.hpp"
#include "engine/platform/gl_context.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_query.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace tb {
namespace {

namespace fs = std::filesystem;

// The aspect of a 9 by 16 phone; ColorOf uses it both to draw and to turn fractions of the screen
// into pixels.
constexpr glm::ivec2 kPixels{540, 960};

class GalleryTest : public UiFixture {
 protected:
  GalleryTest() {
    // Resolves links first, so that the parent is the real project folder even if the data folder
    // is reached through a link.
    const fs::path project = fs::canonical(ShippedDataFolder()).parent_path();
    fs::create_directory_symlink(project / "tests/data/Gallery", data() / "Gallery");
    gallery_ = Instantiate("Gallery/Gallery", scene());
    // Gives the widgets a second to run before a colour is read.
    RunSeconds(1);
  }

  Node& Part(std::string_view name) { return gallery_->At("//" + std::string(name)); }

  /// The colour near the left edge of a node, where no label stands.
  Vec3 ColorOf(std::string_view name) {
    renderer_.Draw(kPixels);
    const Rect rect = ScreenRectOf(Part(name));
    // Takes a point 18 units in from the left as a fraction of the screen. Screen y points up but
    // pixel rows count down, hence the 1 - y below.
    const Vec2 point = Vec2(rect.min.x + 18, rect.center().y) / Screen::size();
    return Vec3(renderer_.ReadPixels().at(point.x * kPixels.x, (1 - point.y) * kPixels.y)) / 255.f;
  }

 private:
  GlContext context_;
  Renderer renderer_;
  Handle<Node> gallery_;
};

TEST_F(GalleryTest, DrawsEveryWidgetWithoutAProblem) {
  const Vec3 play = ColorOf("play"), buy = ColorOf("buy"), locked = ColorOf("locked");
  EXPECT_GT(play.r - play.b, 0.4f);
  EXPECT_GT(buy.g - buy.r, 0.2f);
  // Red and blue nearly equal means the locked button is drawn gray.
  EXPECT_NEAR(locked.r, locked.b, 0.12f);
  EXPECT_GT(ColorOf("SafeArea").g, 0.5f) << "the camera's green background";

  Part("spotlight").SetActive(true);
  // The spotlight must leave its target exactly as it was and darken the rest, so the colours read
  // before it was shown serve as the measure.
  EXPECT_EQ(ColorOf("play"), play);
  EXPECT_LT(ColorOf("buy").g, buy.g / 2);

  ReportTextProblems();
  EXPECT_THAT(Problems::Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace tb
