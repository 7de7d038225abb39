// A sprite, or a plain colour, over a node's rectangle.
#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace tb {

class CutOut;

/// How an image shows a part of itself: cut from the left, from the bottom or clockwise from the top, or, for
/// `Bar`, drawn narrower with both its ends intact.
enum class Fill { Horizontal, Vertical, Radial, Bar };
constexpr auto EnumNames(Fill) { return Names("Horizontal", "Vertical", "Radial", "Bar"); }

class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  void Awake() override;
  void Draw(Painter& painter) const override;
  bool TakesTouchAt(Vec2 screenPoint) const override;

  /// Empty: plain colour. One with a nine-slice frame is drawn sliced.
  Sprite sprite;
  /// Scales the nine-slice frame.
  float sliceScale = 1;
  /// The sprite is as large as fits the rectangle without being stretched.
  bool keepAspect = false;
  Fill fill = Fill::Bar;
  float fillAmount = 1;
  bool flipX = false, flipY = false;
  bool additive = false;
  /// A gleam sweeps across it now and then.
  bool shine = false;

 private:
  friend class CutOut;
  std::optional<Rect> Hole() const;

  Handle<CutOut> cutOut_;
};

/// While live, a rounded hole in the nearest plain image above it: what lies behind shows and takes touches.
class CutOut : public Component {
 public:
  static void Describe(Schema<CutOut>& schema);

  /// The hole follows the target's rectangle from now on. A target without a size makes no hole.
  void FitTo(Node& target);
  Node* target() const { return target_.get(); }
  /// In screen space, without the margin.
  std::optional<Rect> hole() const;

  void Awake() override;

  /// How much larger than its target the hole looks.
  float margin = 14;
  float radius = 36;

 private:
  Handle<Node> target_;
};

}  // namespace tb
