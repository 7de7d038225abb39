// Turns the items of the interface's draw list into triangles in pixels.
#pragma once

#include <span>

#include "engine/draw/picture_cache.hpp"
#include "engine/draw/triangle_batch.hpp"
#include "engine/ui/draw_list.hpp"

namespace tb {

class CanvasPainter {
 public:
  CanvasPainter(PictureCache& pictures, TriangleBatch& batch, glm::ivec2 targetSize)
      : pictures_(pictures), batch_(batch), target_{Vec2(0), Vec2(targetSize)} {}

  void Paint(const DrawList& list);

 private:
  /// How one round over a text's glyphs draws them.
  struct GlyphPass {
    std::optional<Vec4> color;  ///< None: each glyph's own.
    float spread = 0;           ///< How far beyond the glyph's edge, in the layout's units.
    float drop = 0;             ///< How far below its place.
  };

  void Paint(const MeshDraw& mesh);
  void Paint(const TextDraw& text);
  void Paint(const WipeDraw& wipe);
  void PaintGlyphs(const TextDraw& text, const Mat4& toPixels, const GlyphPass& pass);
  void PaintInlineSprites(const TextDraw& text, const Mat4& toPixels);
  /// Shows the part `uv` of a picture on the rectangle `area`.
  void PaintQuad(const Mat4& toPixels, const Rect& area, const AtlasRegion& region, const Rect& uv,
                 Vec4 color, TriangleBatch::Reading reading);

  float DensityOf(const MeshDraw& mesh, std::span<const UiVertex> vertices) const;
  bool IsInView(const Rect& pixels) const;

  PictureCache& pictures_;
  TriangleBatch& batch_;
  Rect target_;

  // Of the list, the canvas and the item in hand.
  std::span<const UiVertex> vertices_;
  Mat4 toPixels_{1};
  bool worldSpace_ = false;
  std::optional<Rect> clip_;
  float gray_ = 0;
};

}  // namespace tb
