// Components that place a node's active children, or size the node itself. They act at the end of a frame in
// which a size or the set of children has changed. A child's scale counts for nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/widget.hpp"

namespace tb {

class Text;

class Layout : public Component {
 public:
  /// Lays out the node and everything below it now, active or not.
  static void Rebuild(Node& node);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void Arrange() = 0;
  /// Changes whenever the outcome of `Arrange` would.
  virtual std::size_t Fingerprint() const;

 private:
  friend class Layouts;
  bool ArrangeIfChanged();

  std::optional<std::size_t> arranged_;
};

/// Left or top, the middle, right or bottom.
enum class Align { Start, Center, End };
constexpr auto EnumNames(Align) { return Names("Start", "Center", "End"); }

/// What rows, columns and grids share.
class GroupLayout : public Layout {
 public:
  static void Describe(Schema<GroupLayout>& schema);

  /// Left, top, right, bottom.
  Vec4 padding{0};
  /// Where the children stand, as a block, along the row or column; in a grid, a short last row.
  Align align = Align::Center;
  /// The node takes the length that its children need.
  bool fit = false;

 protected:
  std::vector<Node*> Members() const;
  /// Gives the node room for that much content along the axis, if it fits itself to its children.
  void FitLength(Axis axis, float length);
  /// The node's rectangle less the padding.
  Rect InnerRect() const;
};

/// Children one after another, from the left or from the top.
class LineLayout : public GroupLayout {
 public:
  static void Describe(Schema<LineLayout>& schema);

  float spacing = 0;
  /// Where each child stands across the line.
  Align across = Align::Center;
  /// The children share the line's length equally.
  bool share = false;

 protected:
  explicit LineLayout(Axis axis) : axis_(axis) {}

 private:
  void Arrange() override;

  Axis axis_;
};

class Row : public LineLayout {
 public:
  static void Describe(Schema<Row>& schema);
  Row() : LineLayout(Axis::Horizontal) {}
};

class Column : public LineLayout {
 public:
  static void Describe(Schema<Column>& schema);
  Column() : LineLayout(Axis::Vertical) {}
};

/// Children in rows from the top, each in the middle of its cell. Fitting sets the height.
class Grid : public GroupLayout {
 public:
  static void Describe(Schema<Grid>& schema);

  /// By default the size of the first child.
  std::optional<Vec2> cell;
  Vec2 spacing{0};
  /// 0: as many as fit.
  int columns = 0;

 private:
  void Arrange() override;
};

/// Keeps a child out of its parent's row, column or grid.
class IgnoreLayout : public Component {};

/// Gives a text's node the width of its one line, or the height of its lines.
class FitText : public Layout {
 public:
  static void Describe(Schema<FitText>& schema);

  Axis axis = Axis::Horizontal;
  /// The node grows no further; the text shrinks instead.
  std::optional<float> max;

  void Awake() override;

 private:
  void Arrange() override;
  std::size_t Fingerprint() const override;

  Handle<Text> text_;
};

}  // namespace tb
