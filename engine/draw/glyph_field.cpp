/*
 * Turns a glyph's antialiased coverage into a picture that brightens from well outside the ink to
 * just within it. The ink is rasterised, given a blank margin and measured twice: how far blank
 * texels lie from ink, and how far solid ones lie from blank. Both distances become one signed
 * depth, which is scaled to a byte.
 */
#include "engine/draw/glyph_field.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/text/fonts.hpp"

namespace tb {
namespace {

/// For each texel, how far the edge of the covered area is, looking no farther than `reach`.
/// The edge passes through the middle of a texel that is half covered.
std::vector<float> DistancesTo(const std::vector<float>& coverage, glm::ivec2 size, int reach) {
  const int count = size.x * size.y;
  const auto covered = [&](int i) { return coverage[i] >= 1; };
  const int side = 2 * reach + 1;
  std::vector<float> disc(side * side);
  for (int i = 0; i < side * side; ++i) disc[i] = glm::length(glm::vec2(i % side - reach, i / side - reach));

  // A texel that no edge reaches keeps `reach`, which MakeGlyphField turns into exactly 0 outside
  // the ink and 1 inside it.
  std::vector<float> distances(count, static_cast<float>(reach));
  // Leaving out a border of `reach` texels keeps the disc and the four neighbours within the
  // arrays. No edge is lost: the ink starts a whole margin in, and `reach` is never more than
  // that.
  for (int y = reach; y < size.y - reach; ++y) {
    for (int x = reach; x < size.x - reach; ++x) {
      const int i = y * size.x + x;
      const bool buried = covered(i - 1) && covered(i + 1) && covered(i - size.x) && covered(i + size.x);
      if (coverage[i] <= 0 || buried) continue;
      // A full texel ends half a texel from its middle, so the blank one beside it gets 1 - 0.5 =
      // 0.5.
      const float toEdge = 0.5f - coverage[i];
      for (int row = 0; row < side; ++row) {
        float* out = &distances[i + (row - reach) * size.x - reach];
        const float* in = &disc[row * side];
        for (int k = 0; k < side; ++k) out[k] = std::min(out[k], in[k] + toEdge);
      }
    }
  }
  return distances;
}

}  // namespace

GlyphField MakeGlyphField(GlyphId glyph, int detail) {
  const int margin = GlyphField::kOutside * detail;
  const int inside = GlyphField::kInside * detail;
  const GlyphBitmap ink = RasterizeGlyph(glyph, GlyphField::kEm * detail);
  if (ink.coverage.empty()) return {};

  const glm::ivec2 size = ink.size + 2 * margin;
  const int count = size.x * size.y;
  std::vector<float> coverage(count);
  for (int y = 0; y < ink.size.y; ++y) {
    for (int x = 0; x < ink.size.x; ++x) {
      coverage[(y + margin) * size.x + x + margin] = ink.coverage[y * ink.size.x + x] / 255.0f;
    }
  }

  std::vector<float> blank(count);
  std::ranges::transform(coverage, blank.begin(), [](float covered) { return 1 - covered; });
  const std::vector<float> toInk = DistancesTo(coverage, size, margin);
  const std::vector<float> toBlank = DistancesTo(blank, size, inside);

  GlyphField field{Bitmap(size), glm::vec2(ink.topLeft + glm::ivec2(-margin, margin))};
  for (int i = 0; i < count; ++i) {
    float depth = coverage[i] - 0.5f;
    if (coverage[i] <= 0) depth = -toInk[i];
    if (coverage[i] >= 1) depth = toBlank[i];
    // At detail 1 the edge itself, with depth 0, gives 11 / 14 and is stored as 200.
    const float level = (depth + margin) / (margin + inside);
    field.distances.data()[i] =
        Bitmap::Pixel(static_cast<std::uint8_t>(std::clamp(level, 0.0f, 1.0f) * 255 + 0.5f));
  }
  return field;
}

}  // namespace tb
