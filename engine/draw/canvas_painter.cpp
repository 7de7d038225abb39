/*
 * Walks the canvases of a draw list and hands the triangle batch their shapes in pixels, y up. For
 * each canvas it sets the matrix to pixels, for each item the clip and the gray, and the Paint
 * overloads then read these members, so they must be set first. Meshes and texts fetch their
 * regions from the picture cache at a density that suits their size on the screen; wipes need no
 * picture.
 */
#include "engine/draw/canvas_painter.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "engine/draw/glyph_field.hpp"
#include "engine/scene/camera.hpp"
#include "engine/screen.hpp"

namespace tb {
namespace {

/// The outline is drawn once more, lower by this share of its width, which sets the letters on a lip.
constexpr float kOutlineDrop = 0.7f;
/// Diamonds across the screen, and how much of the wipe the wave takes to cross it.
constexpr int kWipeColumns = 6;
constexpr float kWipeSweep = 0.55f;

// Inside out, so that the first point added becomes both corners. With no points it stays empty
// and counts as out of view.
constexpr Rect kNowhere{Vec2(kUnbounded), Vec2(-kUnbounded)};
constexpr Rect kWholePicture{Vec2(0), Vec2(1)};

// Drops w without dividing by it, so the matrix has to leave w at 1, as an orthographic projection
// does.
Vec2 Apply(const Mat4& matrix, Vec3 point) { return Vec2(matrix * Vec4(point, 1)); }
Rect Including(const Rect& rect, Vec2 point) {
  return {glm::min(rect.min, point), glm::max(rect.max, point)};
}

// The mean length of the two axes after the matrix: a scale of 2 by 4 gives 3.
float PixelsPerUnit(const Mat4& toPixels) {
  return (glm::length(Vec2(toPixels[0])) + glm::length(Vec2(toPixels[1]))) / 2;
}

// The 0.5 rounds to the nearest byte: white at half alpha gives 128 in each channel. An additive
// colour is still scaled by its alpha but stores an alpha of 0.
Bitmap::Pixel Premultiplied(Vec4 color, bool additive = false) {
  color = glm::clamp(color, 0.0f, 1.0f);
  return Vec4(Vec3(color) * color.a, additive ? 0 : color.a) * 255.0f + 0.5f;
}

/// Rounds up to one of a few densities, so that something that grows is not rasterised in every frame.
float DensityStep(float density) { return std::exp2(std::ceil(2 * std::log2(density)) / 2); }

bool IsShown(const TextDraw& text, int character) {
  return text.visibleCharacters < 0 || character < text.visibleCharacters;
}

}  // namespace

void CanvasPainter::Paint(const DrawList& list) {
  const Vec2 pixelsPerUnit = target_.size() / Screen::size();
  const Camera* camera = Camera::Main();
  vertices_ = list.vertices;
  for (const CanvasDraw& canvas : list.canvases) {
    worldSpace_ = canvas.worldSpace;
    if (!worldSpace_) {
      toPixels_ = glm::scale(Mat4(1), Vec3(pixelsPerUnit, 1));
    } else if (camera) {
      // Moves the projection's -1 to 1 onto the target: at 1920 pixels wide the middle is 960, so
      // -1 lands on 0 and 1 on 1920.
      const Vec3 middle(target_.center(), 0);
      toPixels_ = glm::scale(glm::translate(Mat4(1), middle), middle) * camera->projectionMatrix() *
                  camera->viewMatrix();
    } else {
      continue;
    }
    for (const DrawItem& item : std::span(list.items).subspan(canvas.firstItem, canvas.itemCount)) {
      // Cleared for each item, or one without a clip would inherit the clip of the item before it.
      clip_.reset();
      if (item.clip) clip_ = Rect{item.clip->min * pixelsPerUnit, item.clip->max * pixelsPerUnit};
      gray_ = item.gray ? 1 : 0;
      std::visit([this](const auto& shape) { Paint(shape); }, item.shape);
    }
  }
}

// The clip stands in for the target here, it does not narrow it. Shapes that only touch its edge,
// or have no area, are out of view.
bool CanvasPainter::IsInView(const Rect& pixels) const {
  return !pixels.Intersection(clip_.value_or(target_)).isEmpty();
}

void CanvasPainter::Paint(const MeshDraw& mesh) {
  const auto vertices = vertices_.subspan(mesh.firstVertex, mesh.vertexCount);
  Rect bounds = kNowhere;
  for (const UiVertex& vertex : vertices) bounds = Including(bounds, Apply(toPixels_, vertex.position));
  if (!IsInView(bounds)) return;

  // A mesh without a sprite gets texture 0, with every uv mapped to (0, 0). When the cache returns
  // no region, the mesh is left out of this painting.
  const std::optional<AtlasRegion> region =
      mesh.sprite ? pictures_.GetInTime(mesh.sprite, DensityOf(mesh, vertices)) : AtlasRegion{};
  if (!region) return;
  const auto corner = [&](const UiVertex& vertex) {
    return TriangleBatch::Vertex{Apply(toPixels_, vertex.position),
                                 region->Map(vertex.uv),
                                 Premultiplied(vertex.color, mesh.additive),
                                 {.gray = gray_}};
  };
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    batch_.AddTriangle({region->texture, clip_},
                       {corner(vertices[i]), corner(vertices[i + 1]), corner(vertices[i + 2])});
  }
}

/// A sprite at rest gets exactly the pixels it covers. One that is scaled well away from that gets others.
float CanvasPainter::DensityOf(const MeshDraw& mesh, std::span<const UiVertex> vertices) const {
  constexpr float kLeastRestingScale = 0.65f;
  constexpr float kMostRestingScale = 1.2f;
  constexpr float kLeastScale = 0.25f;
  constexpr float kMostScale = 4;
  // Pixels per texel of the sprite when nothing scales it.
  const float resting = mesh.spriteScale * target_.size().x / Screen::kWidth;

  // The first triangle of a nine-slice is a corner, which is not stretched.
  float shown = resting;
  // The first triangle with a usable area decides. Its uv edges in texels, a and b, and the same
  // edges in pixels, p and q, give the pixels per texel along each axis of the picture. With a =
  // (10, 0), b = (0, 20), p = (20, 0) and q = (0, 60) the area is 200, alongX 400 and alongY 600,
  // so the densities are 2 and 3.
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vec2 a = (vertices[i + 1].uv - vertices[i].uv) * mesh.sprite->size;
    const Vec2 b = (vertices[i + 2].uv - vertices[i].uv) * mesh.sprite->size;
    const float area = a.x * b.y - a.y * b.x;
    // Avoids dividing by almost nothing, as for a triangle whose uvs all coincide. If none is
    // left, the resting density stands.
    if (std::abs(area) < 1) continue;
    // A w of 0 keeps the matrix's translation out, since these are edges and not points.
    const Vec2 p(toPixels_ * Vec4(vertices[i + 1].position - vertices[i].position, 0));
    const Vec2 q(toPixels_ * Vec4(vertices[i + 2].position - vertices[i].position, 0));
    const float alongX = glm::length(p * b.y - q * a.y);
    const float alongY = glm::length(q * a.x - p * b.x);
    shown = (worldSpace_ ? alongY : std::min(alongX, alongY)) / std::abs(area);
    break;
  }
  if (worldSpace_) return DensityStep(shown);
  const float scale = std::clamp(shown / resting, kLeastScale, kMostScale);
  // A scale of 1.1 keeps the resting density; 1.5 is stepped up to 2 and doubles it.
  return scale >= kLeastRestingScale && scale <= kMostRestingScale ? resting : resting * DensityStep(scale);
}

void CanvasPainter::Paint(const TextDraw& text) {
  const Mat4 toPixels = toPixels_ * text.transform;
  // Written as a negation so that NaN leaves too. PaintGlyphs divides by this scale.
  if (!(PixelsPerUnit(toPixels) > 0)) return;
  // Every outline goes under every face, or a letter's outline would bite into its neighbour.
  if (text.outlineWidth > 0 && text.outlineColor.a > 0) {
    // The lowered outline comes first, then the outline in place, then the faces, then the
    // sprites, each over the one before.
    PaintGlyphs(text, toPixels, {text.outlineColor, text.outlineWidth, text.outlineWidth * kOutlineDrop});
    PaintGlyphs(text, toPixels, {text.outlineColor, text.outlineWidth});
  }
  PaintGlyphs(text, toPixels, {});
  PaintInlineSprites(text, toPixels);
}

void CanvasPainter::PaintGlyphs(const TextDraw& text, const Mat4& toPixels, const GlyphPass& pass) {
  constexpr float kEm = GlyphField::kEm;
  constexpr float kOutside = GlyphField::kOutside;
  constexpr float kRange = GlyphField::kOutside + GlyphField::kInside;
  const float pixelsPerUnit = PixelsPerUnit(toPixels);

  for (const PlacedGlyph& placed : text.layout->glyphs) {
    // Stopping here relies on the glyphs being in the order of their characters.
    if (!IsShown(text, placed.character)) break;
    const Vec2 origin = placed.origin - Vec2(0, pass.drop);
    const Vec2 pen = Apply(toPixels, Vec3(origin, 0));
    // A generous square round the pen, tested before the cache is asked, so that glyphs out of
    // sight cost no picture.
    const float reach = 2 * placed.size * pixelsPerUnit;
    if (!IsInView({pen - reach, pen + reach})) continue;
    const PictureCache::Glyph* glyph = pictures_.GetInTime(placed.id, placed.size * pixelsPerUnit);
    if (!glyph || glyph->bounds.isEmpty()) continue;

    // In texels of the field. The edge is one pixel soft, and all of that must lie within the field.
    const float halfSoft = std::min(kEm / (placed.size * pixelsPerUnit) / 2, float{GlyphField::kInside});
    // Holds a wide outline back so that its soft edge still ends half a texel inside the field.
    const float spread = std::min(pass.spread / placed.size * kEm, kOutside - halfSoft - 0.5f);
    // For a field value v from 0 to 1, gain * v + bias is 0.5 at v = (kOutside - spread) / kRange,
    // and goes from 0 to 1 between halfSoft texels outside that edge and halfSoft inside it.
    const float gain = kRange / (2 * halfSoft);
    const float bias = 0.5f - gain * (kOutside - spread) / kRange;

    // The margin beyond the soft edge, in ems. It is cut from the quad and, as a share of the
    // bounds, from the uvs alike, so the glyph neither shifts nor stretches.
    const Vec2 blank((kOutside - spread - halfSoft) / kEm);
    const Vec2 blankShare = blank / glyph->bounds.size();
    const Rect area{origin + (glyph->bounds.min + blank) * placed.size,
                    origin + (glyph->bounds.max - blank) * placed.size};
    const Vec4 own = placed.color.value_or(text.color);
    PaintQuad(toPixels, area, glyph->region, {blankShare, 1.0f - blankShare},
              pass.color.value_or(own) * text.tint, {gain, bias, gray_});
  }
}

void CanvasPainter::PaintInlineSprites(const TextDraw& text, const Mat4& toPixels) {
  for (const PlacedSprite& placed : text.layout->sprites) {
    const Sprite sprite = Sprite::Load(placed.path);
    if (!sprite || !IsShown(text, placed.character)) continue;
    // The longer side gets the placed size: a 64 by 32 sprite at size 16 is shown 16 by 8.
    const float scale = placed.size / std::max(sprite->size.x, sprite->size.y);
    const Vec2 half = sprite->size * scale / 2.0f;
    const AtlasRegion region = pictures_.Get(sprite, DensityStep(scale * PixelsPerUnit(toPixels)));
    PaintQuad(toPixels, {placed.center - half, placed.center + half}, region, kWholePicture, text.tint,
              {.gray = gray_});
  }
}

void CanvasPainter::PaintQuad(const Mat4& toPixels, const Rect& area, const AtlasRegion& region,
                              const Rect& uv, Vec4 color, TriangleBatch::Reading reading) {
  const Bitmap::Pixel packed = Premultiplied(color);
  const auto corner = [&](float x, float y, float u, float v) {
    return TriangleBatch::Vertex{Apply(toPixels, {x, y, 0}), region.Map({u, v}), packed, reading};
  };
  // The area has y up but the picture has its top row at v = 0, so the lower corners take
  // uv.max.y.
  batch_.AddQuad({region.texture, clip_}, {corner(area.min.x, area.min.y, uv.min.x, uv.max.y),
                                           corner(area.max.x, area.min.y, uv.max.x, uv.max.y),
                                           corner(area.max.x, area.max.y, uv.max.x, uv.min.y),
                                           corner(area.min.x, area.max.y, uv.min.x, uv.min.y)});
}

/// Diamonds that swell until they close the screen, in a wave from the top left to the bottom right.
void CanvasPainter::Paint(const WipeDraw& wipe) {
  // A blend of 1 is an open screen, and -1 a closed one, which is filled with a single quad.
  const float progress = (1 - wipe.blend) / 2;
  if (progress >= 1) return PaintQuad(Mat4(1), target_, {}, kWholePicture, wipe.color, {});

  const Vec2 size = target_.size();
  const float cell = size.x / kWipeColumns;
  const auto corner = [&](Vec2 position) {
    return TriangleBatch::Vertex{position, {}, Premultiplied(wipe.color), {}};
  };
  for (int row = 0; static_cast<float>(row) * cell < size.y; ++row) {
    for (int column = 0; column < kWipeColumns; ++column) {
      const Vec2 fromTopLeft = (Vec2(column, row) + 0.5f) * cell;
      // The last diamond starts at 0.55, and each takes 0.45 to grow. At a progress of 0.5 one
      // with no delay is full, while the last has not begun. The cap at 1 lets rows beyond the
      // lower edge finish too.
      const float delay = kWipeSweep * std::min((fromTopLeft.x + fromTopLeft.y) / (size.x + size.y), 1.0f);
      // A full radius is a whole cell, because the cell's corners lie half a cell across plus half
      // a cell up from its centre.
      const float radius = cell * std::clamp((progress - delay) / (1 - kWipeSweep), 0.0f, 1.0f);
      const Vec2 center(fromTopLeft.x, size.y - fromTopLeft.y);
      if (radius <= 0) continue;
      batch_.AddQuad({0, clip_}, {corner(center - Vec2(radius, 0)), corner(center - Vec2(0, radius)),
                                  corner(center + Vec2(radius, 0)), corner(center + Vec2(0, radius))});
    }
  }
}

}  // namespace tb
