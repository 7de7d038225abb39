/*
 * Drives a scroll view and a recycling list with a simulated finger, the wheel and direct calls,
 * and compares offsets and visible cells with numbers that follow from the layout. The scroll
 * tests share a view of twenty buttons, where a press can end as a tap or a drag. The list test
 * draws its cells from a small counting pool and runs once per axis.
 */
#include <gmock/gmock.h>

#include "engine/time.hpp"
#include "engine/ui/recycling_list.hpp"
#include "engine/ui/ui_query.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace tb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScrollTest : public UiFixture {
 protected:
  ScrollTest() {
    Show(R"(<Include src='_game/Kit/ScrollView' size='400 600' spacing='0' padding='0'>
              <Edit path='Viewport/Content'>
                <Repeat count='20'><Button name='${i}' size='400 100' onClick='Click'/></Repeat>
              </Edit>
            </Include>)");
    // Game time stands still here, so coasting and springing back must not depend on scaled time.
    Time::SetScale(0);
  }

  ScrollView& view() { return At<ScrollView>("scroll"); }
};

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsAndIsNoTap) {
  Press(CenterOf("//3"));
  MoveBy({0, 10}, 1);
  Release();
  EXPECT_THAT(Calls(), ElementsAre("Click"));
  EXPECT_EQ(view().offset(), 0);

  Press(CenterOf("//3"));
  MoveBy({0, 200}, 4);
  // Holding still before letting go leaves no speed to coast with, so the offset stays at the 200
  // dragged.
  RunFrames(10);
  Release();
  RunSeconds(1);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_NEAR(view().offset(), 200, 0.01);

  EXPECT_FALSE(VisibleRectOf(At("//0")));
  Tap(CenterOf("//0"));
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(ScrollTest, AFlingCoastsUntilItIsTouchedAndTheEndsSpringBack) {
  Press(CenterOf("//4"));
  MoveBy({0, 120}, 3);
  Release();
  RunFrames(5);
  Press(CenterOf("scroll"));
  const float caught = view().offset();
  // The finger moved 120, so more than 160 means that the view coasted on after the release.
  EXPECT_GT(caught, 160);
  RunFrames(5);
  EXPECT_EQ(view().offset(), caught);

  // The finger goes 300 past the start, but the offset must stay above -200: beyond its end the
  // view gives way less than the finger moves.
  MoveBy({0, -caught - 300}, 5);
  EXPECT_THAT(view().offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
  Release();
  RunSeconds(1);
  EXPECT_NEAR(view().offset(), 0, 0.5);

  engine().input().Wheel(CenterOf("scroll"), -100);
  RunFrames(1);
  // Twenty buttons of 100 less the viewport's 600 leave 1400 as the furthest offset, where the
  // oversized wheel turn stops.
  EXPECT_NEAR(view().offset(), 1400, 0.01);
}

class Cell : public Component {
 public:
  static void Describe(Schema<Cell>& schema) {
    schema.Handler("ScrollCellIndex", [](Cell& cell, int index) { cell.index = index; });
  }

  int index = -1;
};

class Cells : public Component, public CellSource {
 public:
  // A cell still under this node counts as free, so the user must move a cell elsewhere before
  // asking for the next.
  Node& GetObject(int) override {
    if (node().childCount() > 0) return node().child(0);
    ++made;
    Node& cell = node().AddChild("cell");
    cell.SetSize(Vec2(90));
    cell.Add<Cell>();
    return cell;
  }
  void ReturnObject(Node& cell) override { cell.SetParent(node()); }
  void ProvideData(Node& cell, int index) override { SendMessage(cell, "ScrollCellIndex", index + shift); }

  int made = 0;
  int shift = 0;
};

class ListTest : public UiFixture, public testing::WithParamInterface<bool> {
 protected:
  std::vector<int> Shown() {
    std::vector<int> indexes;
    for (const Cell* cell : At("//Content").GetAllBelow<Cell>()) indexes.push_back(cell->index);
    return indexes;
  }
};

TEST_P(ListTest, OnlyTheCellsInSightExist) {
  const bool horizontal = GetParam();
  engine().components().Add<Cell>("Cell");
  Show(std::string("<Include src='_game/Kit/List' size='250' spacing='10' padding='0' horizontal='") +
       (horizontal ? "true" : "false") + "'/>");
  Cells& cells = scene().AddChild("pool").Add<Cells>();
  RecyclingList& list = At<RecyclingList>("scroll");
  list.SetSource(cells);
  list.totalCount = 100;
  list.RefreshCells();
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));

  list.ScrollToCell(40, 0.5f);
  RunSeconds(0.6f);
  // Cells repeat every 100 (90 and a spacing of 10), so cell 40 starts at 4000. At offset 3910 the
  // middle of the view is 4035 and the cell's centre 4045, hence the 10 below.
  list.ScrollTo(list.offset() - 90);
  EXPECT_THAT(Shown(), ElementsAre(39, 40, 41));
  const Vec2 fromMiddle = list.cell(40)->worldRect().center() - CenterOf("scroll");
  EXPECT_NEAR(glm::distance(fromMiddle, horizontal ? Vec2(10, 0) : Vec2(0, -10)), 0, 0.01);
  EXPECT_LE(cells.made, 4);

  cells.shift = 1000;
  list.RefreshCells();
  EXPECT_THAT(Shown(), ElementsAre(1039, 1040, 1041));

  // Two cells are shorter than the view, so the list also has to come back from its far offset.
  list.totalCount = 2;
  list.RefreshCells();
  RunSeconds(1);
  EXPECT_THAT(Shown(), ElementsAre(1000, 1001));
  list.totalCount = 0;
  list.RefreshCells();
  EXPECT_THAT(Shown(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothAxes, ListTest, testing::Bool());

}  // namespace
}  // namespace tb
