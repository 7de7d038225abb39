// Sprites and glyphs as pixels on the atlas, each made when it is first shown at that size.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/draw/atlas.hpp"
#include "engine/text/text_layout.hpp"

namespace tb {

class PictureCache {
 public:
  using PortraitPainter = std::function<Bitmap(const Sprite&, glm::ivec2 size)>;

  struct Glyph {
    AtlasRegion region;
    Rect bounds;  ///< Of its distance field, in ems from the pen. Empty for a glyph that has no ink.
  };

  explicit PictureCache(PortraitPainter paintPortrait) : paintPortrait_(std::move(paintPortrait)) {}

  /// The sprite with about `density` pixels to each of its units. A broken one is logged and stays blank.
  AtlasRegion Get(const Sprite& sprite, float density);
  const Glyph& Get(GlyphId glyph, float pixelsPerEm);

  /// Forgets everything once it has grown too large. Call it between frames: regions do not survive it.
  void Trim();

 private:
  struct Raster {
    float density;
    AtlasRegion region;
  };

  Bitmap Paint(const Sprite& sprite, glm::ivec2 size) const;

  PortraitPainter paintPortrait_;
  Atlas atlas_;
  std::unordered_map<std::string, std::vector<Raster>> sprites_;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;

  bool refilling_ = false;
  std::size_t workingBytes_ = 0;  ///< What the one frame after the last clearing needed.
};

}  // namespace tb
