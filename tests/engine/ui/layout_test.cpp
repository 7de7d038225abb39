/*
 * Checks where rows, columns, grids and safe areas put their children and how large they make
 * themselves. Show builds a screen from markup; a test then changes it and either runs a frame or
 * rebuilds the layout by hand before reading positions. These are relative to the parent, with y
 * up.
 */
#include "engine/ui/layout.hpp"

#include "engine/assets/localization.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace tb {
namespace {

class LayoutTest : public UiFixture {
 protected:
  Vec2 PlaceOf(std::string_view path) { return At(path).localPosition(); }
};

TEST_F(LayoutTest, ARowClosesUpAroundHiddenChildrenAndOtherwiseLeavesThemAlone) {
  Show(R"(<Row name='row' size='600 100' spacing='20' across='Start'>
            <Node name='a' size='100 40'/><Node name='b' size='200 100'/><Node name='c' size='60' pivot='left'/>
            <IgnoreLayout name='dot' size='50' pos='7 7'/>
          </Row>)");
  // The children and two gaps take 100 + 200 + 60 + 40 = 400, so the row starts at -200 and the
  // first centre is at -150. Start puts it at the top: 50 - 20 = 30.
  EXPECT_EQ(PlaceOf("row/a"), Vec2(-150, 30));
  EXPECT_EQ(PlaceOf("row/b"), Vec2(20, 0));
  // With its pivot on the left, this child is placed by its left edge, not its centre.
  EXPECT_EQ(PlaceOf("row/c"), Vec2(140, 20));
  EXPECT_EQ(PlaceOf("row/dot"), Vec2(7, 7));

  At("row/b").SetActive(false);
  RunFrames(1);
  // Only 100 + 20 + 60 = 180 remains: the hidden child gives up its gap too, and the first centre
  // is -90 + 50.
  EXPECT_EQ(PlaceOf("row/a"), Vec2(-40, 30));

  // As a tween would.
  At("row/a").SetLocalPosition({0, 99, 0});
  RunFrames(1);
  EXPECT_EQ(PlaceOf("row/a"), Vec2(0, 99));
}

TEST_F(LayoutTest, NestedLayoutsFitTheirContentAtOnceEvenWhileHidden) {
  Show(
      R"(<Column name='page' active='false' size='400 0' pivot='top' spacing='10' padding='0 5 0 15' fit='true'>
            <Grid name='grid' anchor='0 1 1 1' spacing='20' align='Start' fit='true'>
              <Repeat count='4'><Node name='${i}' size='100'/></Repeat>
            </Grid>
            <Node name='foot' size='100 50'/>
          </Column>)");
  Layout::Rebuild(At("page"));
  // Three cells and two gaps take 340 of the 400; a fourth cell would need 460. Four cells make
  // two rows: 100 + 20 + 100 = 220.
  EXPECT_EQ(At("page/grid").size(), Vec2(400, 220));
  EXPECT_EQ(PlaceOf("page/grid/2"), Vec2(120, 60));
  EXPECT_EQ(PlaceOf("page/grid/3"), Vec2(-120, -60));
  // Padding 5 + 15, the grid's 220, the gap of 10 and the foot's 50. The grid must be measured
  // before the column for one rebuild to get this right.
  EXPECT_EQ(At("page").size().y, 300);
  EXPECT_EQ(PlaceOf("page/foot"), Vec2(0, -260));
}

TEST_F(LayoutTest, ABoundTextFollowsTheLanguageAndItsRowMakesRoom) {
  Localization& localization = engine().localization();
  localization.AddEntry(Localization::kEnglish, "greeting", "Hi");
  localization.AddEntry(2, "greeting", "おはようございます");
  Show(R"(<Row name='row' fit='true'><Text name='label' size='0 60' key='greeting'><FitText/></Text></Row>)");
  Text& label = At<Text>("row/label");
  const float narrow = At("row").size().x;
  EXPECT_GT(narrow, 0);

  localization.SetLanguage(2);
  EXPECT_EQ(label.text(), "おはようございます");
  // The text changes at once, but the row takes up the new width only when a frame runs.
  RunFrames(1);
  EXPECT_GT(At("row").size().x, 4 * narrow);
  // One line at the full font size shows that the label grew instead of wrapping or shrinking.
  EXPECT_EQ(label.layout().lineCount, 1);
  EXPECT_EQ(label.layout().fontSize, label.fontSize);

  // Setting a text directly cuts the tie to the key, so the next language change leaves it alone.
  label.SetText("fixed");
  localization.SetLanguage(Localization::kEnglish);
  EXPECT_EQ(label.text(), "fixed");
}

TEST_F(LayoutTest, CanvasAndSafeAreaFollowTheScreensShape) {
  EngineConfig config = engine().config();
  config.safeTop = 80;
  config.safeBottom = 30;
  Restart(config);
  engine().components().Add<Listener>("Listener");
  Show("<SafeArea name='safe'/>");
  // The shape changes after the screen is built. Width stays 1000 units and height becomes 1000 /
  // 0.5 = 2000, so the safe area ends at 2000 - 80 = 1920.
  engine().SetAspect(0.5f);
  EXPECT_EQ(At(".").worldRect(), (Rect{{0, 0}, {1000, 2000}}));
  EXPECT_NEAR(At("safe").worldRect().min.y, 30, 0.01);
  EXPECT_NEAR(At("safe").worldRect().max.y, 1920, 0.01);
}

}  // namespace
}  // namespace tb
