/*
 * Keeps rasterised sprites and glyph fields on one atlas and makes the ones that are missing on
 * demand. Sprites are stored per path at several densities, glyphs per face, index and detail.
 * BeginFrame sets the deadline that the GetInTime calls obey, and may empty the atlas together
 * with both maps, so it has to run before a frame asks for its regions.
 */
#include "engine/draw/picture_cache.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "engine/draw/glyph_field.hpp"
#include "engine/draw/svg.hpp"

namespace tb {
namespace {

constexpr float kLongestSide = 2048;
constexpr std::size_t kSpareBytes = 48 << 20;

/// A picture serves densities a little above its own, and a good way below.
constexpr float kMostEnlarged = 1.05f;
constexpr float kMostReduced = 1.3f;
constexpr float kMostEnlargedField = 1.6f;

}  // namespace

AtlasRegion PictureCache::Get(const Sprite& sprite, float density) {
  const float longestSide = std::max(sprite->size.x, sprite->size.y);
  // The longest side comes out between 1 and 2048 pixels, whatever density is asked for.
  density = std::clamp(density, 1 / longestSide, kLongestSide / longestSide);

  std::vector<Raster>& rasters = sprites_[sprite->path];
  for (const Raster& raster : rasters) {
    // A raster of density 1 serves requests from about 0.77 to 1.05.
    if (density <= raster.density * kMostEnlarged && density * kMostReduced >= raster.density)
      return raster.region;
  }
  // The short side of a thin sprite could round to 0, hence the minimum of 1.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(sprite->size * density)), 1);
  return rasters.emplace_back(Raster{density, atlas_.Add(Paint(sprite, size))}).region;
}

std::optional<AtlasRegion> PictureCache::GetInTime(const Sprite& sprite, float density) {
  if (!IsLate()) return Get(sprite, density);
  const std::vector<Raster>& rasters = sprites_[sprite->path];
  if (rasters.empty()) return std::nullopt;
  return std::ranges::min(rasters, {},
                          [&](const Raster& raster) { return std::abs(raster.density - density); })
      .region;
}

const PictureCache::Glyph* PictureCache::GetInTime(GlyphId id, float pixelsPerEm) {
  // Above 1.6 * 48 = 76.8 pixels per em the finer field is used.
  const int detail = pixelsPerEm > kMostEnlargedField * GlyphField::kEm ? 2 : 1;
  const std::uint32_t key = detail << 24 | id.face << 16 | id.index;
  auto entry = glyphs_.find(key);
  if (entry == glyphs_.end()) {
    if (IsLate()) return nullptr;
    // The entry is made before the field, so a glyph without ink is remembered with empty bounds
    // and not rasterised again. Pointers to entries survive later insertions, but not the clearing
    // in BeginFrame.
    entry = glyphs_.try_emplace(key).first;
    if (const GlyphField field = MakeGlyphField(id, detail); !field.distances.empty()) {
      const Vec2 size(field.distances.size());
      const Vec2 bottomLeft = field.topLeft - Vec2(0, size.y);
      const auto em = static_cast<float>(GlyphField::kEm * detail);
      entry->second = {atlas_.Add(field.distances), {bottomLeft / em, (bottomLeft + size) / em}};
    }
  }
  return &entry->second;
}

void PictureCache::BeginFrame(Clock::time_point deadline) {
  deadline_ = deadline;
  // The frame after a clearing has put back what it needed, and that becomes the base for the
  // limit. If it was 30 MiB, the next clearing comes above 78 MiB, so a large working set does not
  // cause one every frame.
  if (std::exchange(refilling_, false)) workingBytes_ = atlas_.bytes();
  if (atlas_.bytes() <= workingBytes_ + kSpareBytes) return;
  atlas_ = {};
  sprites_.clear();
  glyphs_.clear();
  refilling_ = true;
  // What is on the screen already must not blink.
  deadline_ = Clock::time_point::max();
}

Bitmap PictureCache::Paint(const Sprite& sprite, glm::ivec2 size) const {
  try {
    return sprite->kind == Sprite::Kind::Svg ? RasterizeSvg(sprite->file, size)
                                             : paintPortrait_(sprite, size);
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    // Get stores this blank like any other raster, so a broken sprite is not tried and logged
    // again at each request.
    return Bitmap({1, 1});
  }
}

}  // namespace tb
