// Sprites and glyphs as pixels on the atlas, each made when it is first shown at that size.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/draw/atlas.hpp"
#include "engine/text/text_layout.hpp"

namespace tb {

class PictureCache {
 public:
  using Clock = std::chrono::steady_clock;
  using PortraitPainter = std::function<Bitmap(const Sprite&, glm::ivec2 size)>;

  struct Glyph {
    AtlasRegion region;
    Rect bounds;  ///< Of its distance field, in ems from the pen. Empty for a glyph that has no ink.
  };

  explicit PictureCache(PortraitPainter paintPortrait) : paintPortrait_(std::move(paintPortrait)) {}

  /// The sprite with about `density` pixels to each of its units. A broken one is logged and stays blank.
  AtlasRegion Get(const Sprite& sprite, float density);
  /// Past the frame's deadline nothing new is made: this one answers the sprite at another density, if any.
  std::optional<AtlasRegion> GetInTime(const Sprite& sprite, float density);
  /// Null for a new glyph past the frame's deadline.
  const Glyph* GetInTime(GlyphId glyph, float pixelsPerEm);

  /// Forgets everything once it has grown too large, so regions do not survive it.
  void BeginFrame(Clock::time_point deadline);

 private:
  struct Raster {
    float density;
    AtlasRegion region;
  };

  bool IsLate() const { return Clock::now() > deadline_; }
  Bitmap Paint(const Sprite& sprite, glm::ivec2 size) const;

  PortraitPainter paintPortrait_;
  Atlas atlas_;
  std::unordered_map<std::string, std::vector<Raster>> sprites_;
  std::unordered_map<std::uint32_t, Glyph> glyphs_;

  Clock::time_point deadline_ = Clock::time_point::max();
  bool refilling_ = false;
  std::size_t workingBytes_ = 0;  ///< What the one frame after the last clearing needed.
};

}  // namespace tb
