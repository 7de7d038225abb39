// The game's typefaces, found among the system's fonts and opened on first use, once for the process.
// Everything here throws std::runtime_error when a face is not installed.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.hpp"

namespace tb {

/// `Main` has Latin, kana and the common kanji; the others stand in where it has nothing fitting.
enum class Face : std::uint16_t { Main, Chinese, Japanese, Korean };

bool HasGlyph(Face face, char32_t code);

/// Lengths are in ems.
struct ShapedGlyph {
  GlyphId id;
  int character = 0;  ///< Index into the shaped characters.
  float advance = 0;
  glm::vec2 offset{};
};

std::vector<ShapedGlyph> Shape(Face face, std::span<const char32_t> characters);

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
  glm::ivec2 size{};
  glm::ivec2 topLeft{};  ///< From the pen's place on the baseline, y up.
  std::vector<std::uint8_t> coverage;
};

GlyphBitmap RasterizeGlyph(GlyphId glyph, int pixelsPerEm);

}  // namespace tb
