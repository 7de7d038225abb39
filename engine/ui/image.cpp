/*
 * Turns an image into textured patches for the painter. Draw fits the area, then either paints
 * wedges around a cut-out's hole or sends the nine-slice pieces through ForEachPatch, which trims
 * them to the fill amount. The shine is a second, additive pass over the same patches. A CutOut
 * attaches itself to the image above it in Awake, and both drawing and touch tests ask it for the
 * current hole.
 */
#include "engine/ui/image.hpp"

#include <cmath>
#include <numbers>

#include "engine/assets/schema.hpp"
#include "engine/ui/painter.hpp"

namespace tb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each cycle sweeps for its first 0.8 seconds and rests for the remaining second.
constexpr float kShinePeriod = 1.8f;
constexpr float kShineSweepSeconds = 0.8f;
constexpr float kShineHalfWidth = 44;
constexpr float kShineStrength = 0.85f;
// Its length is close to 1, because PaintShine reads dot products with it as distances.
constexpr Vec2 kShineDirection{0.94f, -0.34f};

constexpr int kCornerSteps = 8;
constexpr float kHoleFeather = 10;

/// Where a sprite is divided along one axis, in the node and in the sprite.
struct Stops {
  // Parallel arrays: position[i] shows uv[i], and the three slices lie between neighbouring stops.
  std::array<float, 4> position, uv;
};

/// `near` and `far` are the frame's widths at the low and the high end, in the sprite's units.
Stops Divide(float low, float high, float near, float far, float spriteLength, float scale, bool flip) {
  const float frame = (near + far) * scale;
  // Ends too wide for the space shrink until they meet: 20 and 20 at scale 1 over a length of 30
  // give scale 0.75, so 15 each and no middle.
  if (frame > high - low) scale *= (high - low) / frame;
  Stops stops{{low, low + near * scale, high - far * scale, high},
              {0, near / spriteLength, 1 - far / spriteLength, 1}};
  // Only the positions are mirrored, not the uv. They then run from high to low, and the slices
  // come out with negative sizes.
  if (flip) {
    for (float& position : stops.position) position = low + high - position;
  }
  return stops;
}

Rect AreaOf(const Image& image) {
  Rect area = image.node().rect();
  if (image.sprite && image.keepAspect) {
    // The tighter axis decides: a 50 by 50 sprite in a 200 by 100 rectangle has room (4, 2), so it
    // is drawn 100 by 100 in the middle.
    const Vec2 room = area.size() / image.sprite->size;
    const Vec2 half = image.sprite->size * std::min(room.x, room.y) / 2.f;
    area = {area.center() - half, area.center() + half};
  }
  // A bar narrows the area before slicing, which keeps both end caps whole. ForEachPatch therefore
  // does not cut it again.
  if (image.fill == Fill::Bar) area.max.x = Lerp(area.min.x, area.max.x, std::min(image.fillAmount, 1.f));
  return area;
}

float SpriteScaleOf(const Image& image) {
  if (!image.sprite) return 1;
  if (image.sprite->slice != Vec4(0)) return image.sliceScale;
  const Vec2 scale = image.node().size() / image.sprite->size;
  // A stretched sprite reports its larger scale, so the hint suits the axis that is magnified
  // most.
  return image.keepAspect ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y);
}

template <class Take>
void ForEachSlice(const Image& image, const Rect& area, Take take) {
  // Without a sprite, size 1 avoids a division by zero, and the empty frame leaves just the middle
  // slice.
  const Vec2 size = image.sprite ? image.sprite->size : Vec2(1);
  const Vec4 frame = image.sprite ? image.sprite->slice : Vec4(0);
  const Stops x = Divide(area.min.x, area.max.x, frame[0], frame[2], size.x, image.sliceScale, image.flipX);
  // y rises upward, so the low end takes frame[3], the bottom width, and the high end frame[1],
  // the top. The uv is turned over below because its zero is at the top.
  const Stops y = Divide(area.min.y, area.max.y, frame[3], frame[1], size.y, image.sliceScale, image.flipY);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
      // Compares with zero exactly, since a flipped slice has a negative size and must still be
      // drawn.
      if (slice.size().x == 0 || slice.size().y == 0) continue;
      take(Patch(slice, {{x.uv[column], 1 - y.uv[row]}, {x.uv[column + 1], 1 - y.uv[row + 1]}}));
    }
  }
}

/// The slices, cut down to the image's fill amount.
template <class Take>
void ForEachPatch(const Image& image, const Rect& area, Take take) {
  const float amount = image.fillAmount;
  if (amount >= 1 || image.fill == Fill::Bar) return ForEachSlice(image, area, take);
  ForEachSlice(image, area, [&](const Patch& slice) {
    if (image.fill != Fill::Radial) {
      // Cut keeps the side its direction points to, so these keep the left or the lower part.
      const Vec2 backward = image.fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
      return take(slice.Cut(Lerp(area.min, area.max, amount), backward));
    }
    // Points back from a clock hand that starts at the top: at amount 0.25 the hand points right
    // and this points up, leaving the top right quarter.
    const Vec2 behindHand(-std::cos(2 * kPi * amount), std::sin(2 * kPi * amount));
    const Patch rightHalf = slice.Cut(area.center(), {1, 0});
    // One straight cut cannot leave more than half a turn. Beyond that the right half is kept
    // whole and the left half is cut: 0.75 adds the lower left quarter.
    if (amount <= 0.5f) return take(rightHalf.Cut(area.center(), behindHand));
    take(rightHalf);
    take(slice.Cut(area.center(), {-1, 0}).Cut(area.center(), behindHand));
  });
}

/// A slanted band of the image, added to itself, and brightest along its middle.
void PaintShine(Painter& painter, const Image& image, const Rect& area) {
  const float progress = static_cast<float>(std::fmod(Time::real(), kShinePeriod)) / kShineSweepSeconds;
  if (progress >= 1) return;
  // No corner lies farther from the centre along the sweep than half the width plus half the
  // height. The band's own half width on top starts and ends it outside the area.
  const float reach = (area.size().x + area.size().y) / 2 + kShineHalfWidth;
  const Vec2 middle = area.center() + kShineDirection * Lerp(-reach, reach, progress);
  ForEachPatch(image, area, [&](const Patch& patch) {
    // Alpha is set at corners, so the band is split along its middle to give the peak an edge of
    // its own. From there it falls from 0.85 to 0.425 at 22 units and 0 at 44.
    for (const Vec2 side : {kShineDirection, -kShineDirection}) {
      Patch half = patch.Cut(middle, side).Cut(middle + side * kShineHalfWidth, -side);
      for (Patch::Corner& corner : half.corners()) {
        corner.alpha = kShineStrength * (1 - glm::dot(corner.position - middle, side) / kShineHalfWidth);
      }
      painter.Add(half);
    }
  });
}

/// Wedges that run from the hole's soft rim outward, past the edge of the area.
void PaintAroundHole(Painter& painter, const Rect& area, const Rect& hole, float radius) {
  // Kept to half the hole's shorter side, or the corner arcs would cross.
  radius = std::min({radius, hole.size().x / 2, hole.size().y / 2});
  const float far = glm::length(area.size()) + glm::distance(area.center(), hole.center());
  const auto rimPoint = [&](int step, float distance, float alpha) {
    // Each corner has nine points, steps 0 to 8. Step 9 repeats the angle of step 8 about the next
    // corner's centre, which makes the straight side; step 36 wraps to step 0 and closes the ring.
    const int corner = step / (kCornerSteps + 1) % 4;
    const float angle = kPi / 2 * (corner + static_cast<float>(step % (kCornerSteps + 1)) / kCornerSteps);
    const Vec2 quadrant(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
    const Vec2 center = hole.center() + quadrant * (hole.size() / 2.f - radius);
    return Patch::Corner{center + Vec2(std::cos(angle), std::sin(angle)) * (radius + distance), {}, alpha};
  };
  for (int step = 0; step < 4 * (kCornerSteps + 1); ++step) {
    const Patch::Corner from = rimPoint(step, kHoleFeather, 1), to = rimPoint(step + 1, kHoleFeather, 1);
    // The soft rim, from alpha 0 at the hole's edge to 1 at the feather's width; the next patch
    // carries on solid from there.
    painter.Add(Patch({rimPoint(step, 0, 0), from, to, rimPoint(step + 1, 0, 0)}).Within(area));
    painter.Add(Patch({from, rimPoint(step, far, 1), rimPoint(step + 1, far, 1), to}).Within(area));
  }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("slice", &Image::sliceScale)
      .Field("keepAspect", &Image::keepAspect)
      .Field("fill", &Image::fill)
      .Field("amount", &Image::fillAmount)
      .Field("flipX", &Image::flipX)
      .Field("flipY", &Image::flipY)
      .Field("additive", &Image::additive)
      .Field("shine", &Image::shine);
}

void Image::Awake() {
  // With spread anchors a zero size delta is a real stretched layout, so the sprite's size is
  // taken only where the anchors coincide.
  const bool hasNoSize = node().sizeDelta() == Vec2(0) && node().anchorMin() == node().anchorMax();
  if (sprite && hasNoSize) node().SetSizeDelta(sprite->size);
}

void Image::Draw(Painter& painter) const {
  const Color shown = color * tint();
  const Rect area = AreaOf(*this);
  if (shown.a <= 0 || fillAmount <= 0 || area.isEmpty()) return;

  MeshDraw look{.sprite = sprite, .spriteScale = SpriteScaleOf(*this), .additive = additive};
  painter.Use(look, shown);
  if (const std::optional<Rect> hole = Hole()) {
    // The margin is added in screen units before the change to local space, so the node's scale
    // does not alter its width on screen.
    const Rect local{node().ToLocal(Vec3(hole->min - cutOut_->margin, 0)),
                     node().ToLocal(Vec3(hole->max + cutOut_->margin, 0))};
    // Returns before the patches and the shine, so an image with a hole shows neither.
    return PaintAroundHole(painter, area, local, cutOut_->radius);
  }
  ForEachPatch(*this, area, [&](const Patch& patch) { painter.Add(patch); });
  if (shine) {
    look.additive = true;
    // White at the image's alpha: the gleam takes the sprite's own colours and fades with the
    // image.
    painter.Use(look, kWhite.WithAlpha(shown.a));
    PaintShine(painter, *this, area);
  }
}

bool Image::TakesTouchAt(Vec2 screenPoint) const {
  if (!Graphic::TakesTouchAt(screenPoint)) return false;
  const std::optional<Rect> hole = Hole();
  // The hole is tested without its margin, so the strip around the target shows what lies behind
  // but still keeps touches.
  return !hole || !hole->Contains(screenPoint);
}

std::optional<Rect> Image::Hole() const { return cutOut_ ? cutOut_->hole() : std::nullopt; }

void CutOut::Describe(Schema<CutOut>& schema) {
  schema.Field("target", &CutOut::target_).Field("margin", &CutOut::margin).Field("radius", &CutOut::radius);
}

void CutOut::Awake() {
  Image* image = node().TryGetAbove<Image>();
  if (!image) throw SceneError("the cut-out " + node().path() + " has no image above it");
  // An image holds one cut-out; a later one under the same image replaces it.
  image->cutOut_ = this;
}

void CutOut::FitTo(Node& target) { target_ = target; }

std::optional<Rect> CutOut::hole() const {
  // With no hole the image is drawn whole again and takes touches everywhere in its rectangle.
  if (!isLive() || !target_) return std::nullopt;
  const Rect rect = target_->worldRect();
  return rect.isEmpty() ? std::nullopt : std::optional(rect);
}

}  // namespace tb
