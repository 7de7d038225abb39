/*
 * Builds draw lists from small screens and checks their content without rendering. Painted area
 * stands in for the picture: fills, holes and presses show up as more or less of it. All tests go
 * through one list that is rebuilt on demand.
 */
#include "engine/ui/draw_list.hpp"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/ui/ui_query.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace tb {
namespace {

class DrawListTest : public UiFixture {
 protected:
  // Refills the same list on each call, so a reference from an earlier call then shows the new
  // content.
  const DrawList& Drawn() {
    BuildDrawList(list_);
    return list_;
  }

  // Sums the triangles, three vertices each. The cross product is twice a triangle's area, and its
  // absolute value lets flipped images count like others.
  float PaintedArea() {
    const std::vector<UiVertex>& v = Drawn().vertices;
    float area = 0;
    for (std::size_t i = 0; i < v.size(); i += 3) {
      area +=
          std::abs(glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).z) / 2;
    }
    return area;
  }

 private:
  DrawList list_;
};

TEST_F(DrawListTest, FillsAndHolesCoverTheirShareOfAnImage) {
  // A full image covers 200 * 200 = 40000, and an eighth of a turn covers 5000. Shine keeps its
  // shape and fills half. The 100 wide hole takes 10000 away. Each text closes the opening Image
  // tag itself.
  const std::pair<const char*, float> images[] = {
      {"sprite='_game/UI/Panel'>", 40000},
      {"sprite='_game/UI/Panel' flipX='true' fill='Horizontal' amount='0.3'>", 12000},
      {"sprite='_game/UI/Panel' fill='Radial' amount='0.125'>", 5000},
      {"fill='Radial' amount='0.875'>", 35000},
      {"sprite='_game/UI/Panel' amount='0.1'>", 4000},
      {"sprite='_game/UI/Shine' keepAspect='true'>", 20000},
      {"><CutOut name='hole' size='100' pos='20 0' target='.' margin='0' radius='0'/>", 30000},
  };
  for (const auto& [image, area] : images) {
    SCOPED_TRACE(image);
    Show(std::string("<Image name='image' size='200' ") + image + "</Image>");
    EXPECT_NEAR(PaintedArea(), area, 1);
    // Removes the screen, so the next image isn't added to this one's area.
    At(".").Destroy();
  }
}

TEST_F(DrawListTest, ABranchInheritsAlphaAndGrayAndAPressMovesNoNode) {
  Show(R"(<CanvasGroup name='group' alpha='0.5'>
            <Include name='off' src='_game/Kit/Button' text='Off' pos='0 300' interactable='false'/>
          </CanvasGroup>
          <Include name='on' src='_game/Kit/Button'/>)");
  const DrawList& list = Drawn();
  // The first button gives a background and a label, the second only a background.
  ASSERT_EQ(list.items.size(), 3);
  EXPECT_TRUE(list.items[0].gray && list.items[1].gray && !list.items[2].gray);
  EXPECT_EQ(list.vertices.front().color.a, 0.5f);
  EXPECT_EQ(std::get<TextDraw>(list.items[1].shape).tint.a, 0.5f);

  const float atRest = PaintedArea();
  Press(CenterOf("on"));
  RunFrames(5);
  // The press shrinks what is painted and leaves the node's own scale alone, so it can't clash
  // with a tween of that scale.
  EXPECT_LT(PaintedArea(), atRest);
  EXPECT_EQ(At("on").localScale(), Vec3(1));
  Release();
  RunFrames(5);
  EXPECT_EQ(PaintedArea(), atRest);
}

TEST_F(DrawListTest, OnlyAVisibleTextThatCannotShrinkToFitIsAProblem) {
  Show(R"(<Text name='shrunk' size='150 50' wrap='false' text='Tollbastion'/>
          <Text name='hidden' size='20 50' wrap='false' text='Tollbastion' scale='0'/>
          <Text name='spilt' size='20 50' wrap='false' text='Tollbastion'/>)");
  ReportTextProblems();
  // The first text can shrink into its box, and the second has scale 0 and isn't seen. Only the
  // third is both visible and too wide.
  EXPECT_THAT(Problems::Take(), testing::ElementsAre(testing::HasSubstr("spilt")));
}

}  // namespace
}  // namespace tb
