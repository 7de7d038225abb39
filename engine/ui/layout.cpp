/*
 * Sizes and positions nodes from the sizes of their children or of a text. Enabled layouts
 * register in one live list, and `Settle` runs over it in passes until no layout reports a change
 * or the pass limit is reached. A layout acts only when a hash of its inputs differs from the one
 * stored after its last arrangement. Groups first fit their own node to the content, then read the
 * inner rectangle and place the children in it, since fitting may have altered that rectangle.
 * `Rebuild` runs the same loop at once over one subtree, after clearing the stored hashes.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/localization.hpp"
#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

/// A size travels up or down one level of nested layouts in each pass.
constexpr int kMaxPasses = 8;

template <class T>
void Mix(std::size_t& hash, const T& value) {
  // Multiplying before adding makes the order count, so a size of 100 by 50 hashes differently
  // from 50 by 100.
  hash = hash * 1000003 + std::hash<T>()(value);
}

void Mix(std::size_t& hash, Vec2 value) {
  Mix(hash, value.x);
  Mix(hash, value.y);
}

/// Where something of that size starts within the room, measured from the left or the top.
float StartOf(Align align, float size, float room) { return (room - size) * static_cast<float>(align) / 2; }

/// `distance` runs rightward and downward from the area's top left corner to the child's.
void PlaceChild(Node& child, const Rect& area, Vec2 distance) {
  // The y axis points up, so a downward distance is subtracted from the top edge: with the top at
  // 200 and a distance of 30, the child's top lands at 170.
  const Vec2 corner(area.min.x + distance.x, area.max.y - distance.y);
  const Rect rect = child.rect();
  // The child's rectangle is relative to its own origin. Subtracting its top left corner turns the
  // wanted corner into the position of that origin, wherever it lies in the child. The depth is
  // kept.
  child.SetLocalPosition({corner - Vec2(rect.min.x, rect.max.y), child.localPosition().z});
}

void SetLength(Node& node, Axis axis, float length) {
  Vec2 size = node.size();
  size[ToInt(axis)] = length;
  if (size != node.size()) node.SetSize(size);
}

}  // namespace

/// The live layouts, which it keeps up to date at the end of every frame.
class Layouts : public System {
 public:
  static void Settle(const std::vector<Handle<tb::Layout>>& layouts) {
    bool changed = true;
    for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
      changed = false;
      // `|=` does not short-circuit, so one changed layout does not keep the later ones from their
      // turn in the same pass. Handles whose layout is gone are skipped.
      for (const auto& layout : layouts) changed |= layout && layout->ArrangeIfChanged();
    }
  }

  void Layout() override { Settle(live); }

  std::vector<Handle<tb::Layout>> live;
};

void Layout::Rebuild(Node& node) {
  std::vector<Handle<Layout>> layouts;
  for (Layout* layout : node.GetAllBelow<Layout>()) {
    if (!layout->enabled()) continue;
    // With no stored hash the comparison in `ArrangeIfChanged` cannot succeed, so each of these
    // layouts is arranged at least once.
    layout->arranged_.reset();
    layouts.emplace_back(layout);
  }
  Layouts::Settle(layouts);
}

void Layout::OnEnable() {
  arranged_.reset();
  engine().system<Layouts>().live.emplace_back(this);
}

void Layout::OnDisable() {
  // Handles that have gone empty are swept out along with this layout.
  std::erase_if(engine().system<Layouts>().live,
                [&](const Handle<Layout>& layout) { return !layout || layout.get() == this; });
}

std::size_t Layout::Fingerprint() const {
  std::size_t hash = 0;
  Mix(hash, node().size());
  for (const Node& child : node().children()) {
    if (!child.activeSelf()) continue;
    // The address goes in as well as the size, so reordering the children, or swapping one for
    // another of equal size, counts as a change.
    Mix(hash, &child);
    Mix(hash, child.size());
  }
  return hash;
}

bool Layout::ArrangeIfChanged() {
  if (arranged_ == Fingerprint()) return false;
  Arrange();
  // Hashed afresh because `Arrange` may resize the node or its children. Keeping the hash from
  // before would make the layout take its own work for a change in the next pass.
  arranged_ = Fingerprint();
  return true;
}

void GroupLayout::Describe(Schema<GroupLayout>& schema) {
  schema.Field("padding", &GroupLayout::padding)
      .Field("align", &GroupLayout::align)
      .Field("fit", &GroupLayout::fit);
}

std::vector<Node*> GroupLayout::Members() const {
  std::vector<Node*> members;
  for (Node& child : node().children()) {
    if (child.activeSelf() && !child.TryGet<IgnoreLayout>()) members.push_back(&child);
  }
  return members;
}

void GroupLayout::FitLength(Axis axis, float length) {
  // Padding runs left, top, right, bottom, so an axis and the index two further on are its two
  // sides: 0 and 2 for the width, 1 and 3 for the height.
  if (fit) SetLength(node(), axis, length + padding[ToInt(axis)] + padding[ToInt(axis) + 2]);
}

Rect GroupLayout::InnerRect() const {
  const Rect rect = node().rect();
  // The lower corner takes the bottom padding and the upper corner the top one, as y points up.
  return {rect.min + Vec2(padding[0], padding[3]), rect.max - Vec2(padding[2], padding[1])};
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Base<GroupLayout>()
      .Field("spacing", &LineLayout::spacing)
      .Field("across", &LineLayout::across)
      .Field("share", &LineLayout::share);
}

void LineLayout::Arrange() {
  const int along = ToInt(axis_), aside = 1 - along;
  const std::vector<Node*> members = Members();
  const auto count = static_cast<float>(members.size());
  // An empty line has no gaps; without the lower bound its length would be minus one spacing.
  const float gaps = spacing * std::max(count - 1, 0.f);

  float length = gaps;
  for (Node* child : members) {
    // Three children in an inner width of 320 with a spacing of 10 get (320 - 20) / 3 = 100 each.
    // The division is reached only with at least one member.
    if (share) SetLength(*child, axis_, (InnerRect().size()[along] - gaps) / count);
    length += child->size()[along];
  }
  // Has to come before the area is read below, since it may change the node's size.
  FitLength(axis_, length);

  const Rect area = InnerRect();
  Vec2 distance;
  // The children are aligned as one block, gaps included. A line longer than the area gives a
  // negative start when centred and so overhangs both ends equally.
  distance[along] = StartOf(align, length, area.size()[along]);
  for (Node* child : members) {
    distance[aside] = StartOf(across, child->size()[aside], area.size()[aside]);
    PlaceChild(*child, area, distance);
    distance[along] += child->size()[along] + spacing;
  }
}

void Row::Describe(Schema<Row>& schema) { schema.Base<LineLayout>(); }

void Column::Describe(Schema<Column>& schema) { schema.Base<LineLayout>(); }

void Grid::Describe(Schema<Grid>& schema) {
  schema.Base<GroupLayout>()
      .Field("cell", &Grid::cell)
      .Field("spacing", &Grid::spacing)
      .Field("columns", &Grid::columns);
}

void Grid::Arrange() {
  const std::vector<Node*> members = Members();
  // Without children only the padding is left when fitting, and there is no first child to take a
  // cell size from.
  if (members.empty()) return FitLength(Axis::Vertical, 0);
  const int count = static_cast<int>(members.size());
  const Vec2 cellSize = cell.value_or(members.front()->size());
  const Vec2 pitch = cellSize + spacing;
  // The last cell in a row needs no spacing after it, so one spacing is added to the width: cells
  // of 100 spaced by 10 fit (320 + 10) / 110 = 3 times into 320. The bound of 1 keeps a zero pitch
  // from dividing.
  const int fitting = static_cast<int>((InnerRect().size().x + spacing.x) / std::max(pitch.x, 1.f));
  const int perRow = columns > 0 ? columns : std::max(fitting, 1);
  // Rounds up: 7 children at 3 per row make (7 + 2) / 3 = 3 rows.
  const int rows = (count + perRow - 1) / perRow;
  FitLength(Axis::Vertical, static_cast<float>(rows) * pitch.y - spacing.y);

  // The block of full rows is centred; a shorter last row is aligned within it.
  const Rect area = InnerRect();
  const auto widthOf = [&](int cells) { return static_cast<float>(cells) * pitch.x - spacing.x; };
  const float blockStart = StartOf(Align::Center, widthOf(perRow), area.size().x);
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // With 7 children at 3 per row, the last row holds min(3, 7 - 6) = 1 cell. At a pitch of 110
    // and a spacing of 10 it is 100 wide in a block of 320, so centring starts it at 110. Full
    // rows start at 0.
    const float rowStart = StartOf(align, widthOf(std::min(perRow, count - row * perRow)), widthOf(perRow));
    const Vec2 cellCorner = Vec2(blockStart + rowStart, 0) + Vec2(i % perRow, row) * pitch;
    // Half the difference in size centres the child in its cell; a child larger than the cell
    // sticks out evenly on both sides.
    PlaceChild(*members[i], area, cellCorner + (cellSize - members[i]->size()) / 2.f);
  }
}

void FitText::Describe(Schema<FitText>& schema) {
  schema.Field("axis", &FitText::axis).Field("max", &FitText::max);
}

void FitText::Awake() { text_ = node().Get<Text>(); }

std::size_t FitText::Fingerprint() const {
  if (!text_) return 0;
  std::size_t hash = 0;
  Mix(hash, node().size());
  Mix(hash, text_->text());
  Mix(hash, text_->fontSize);
  // A keyed text follows the language, and so does the style it is measured with.
  Mix(hash, engine().localization().language());
  return hash;
}

void FitText::Arrange() {
  if (!text_) return;
  const Vec2 needed = text_->Measure(axis == Axis::Horizontal ? kUnbounded : node().size().x);
  // Rounded up so that the node is not a fraction smaller than the measured text. A width is
  // measured without a limit, a height at the node's present width.
  SetLength(node(), axis, std::min(std::ceil(needed[ToInt(axis)]), max.value_or(kUnbounded)));
}

}  // namespace tb
