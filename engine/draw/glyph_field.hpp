// A glyph as a field of distances from its edge. One field draws the glyph sharply at any size, and its
// outline too, by cutting at another distance.
#pragma once

#include "engine/draw/bitmap.hpp"
#include "engine/text/text_layout.hpp"

namespace tb {

struct GlyphField {
  // In texels of a field of detail 1.
  static constexpr int kEm = 48;
  static constexpr int kOutside = 11;  ///< How far out the field reaches: there it reads 0.
  static constexpr int kInside = 3;    ///< How far in: there it reads 1.

  Bitmap distances;     ///< The same in all four channels. Empty for a glyph that has no ink.
  glm::vec2 topLeft{};  ///< In texels from the pen's place on the baseline, y up.
};

/// `detail` multiplies the texels along each side: very large text would show the rounded corners of a small
/// field.
GlyphField MakeGlyphField(GlyphId glyph, int detail);

}  // namespace tb
