/*
 * Finds four typefaces through fontconfig, shapes runs of characters with HarfBuzz and renders
 * single glyphs to coverage bitmaps with FreeType. Shaping and rasterizing meet in the glyph id:
 * Shape writes the face's number and the glyph's index into it, and RasterizeGlyph uses both to
 * get back to the same open face. All three public functions reach their face through Opened,
 * whose one library is shared by the whole process. A FreeType face carries a current pixel size
 * and a single glyph slot, so calls to RasterizeGlyph for one face must not overlap.
 */
#include "engine/text/fonts.hpp"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/owned.hpp"

namespace tb {
namespace {

// The PostScript name selects the font; the package is only there for the error message when the
// search finds nothing.
struct FaceSource {
  const char* postScriptName;
  const char* package;
  float
      addedWeight;  ///< In ems. Brings a stand-in closer to the main face, as far as its strokes leave room.
};

/// In the order of `Face`.
constexpr std::array<FaceSource, 4> kFaceSources{{
    {"MPLUS1-ExtraBold", "fonts-mplus", 0},
    {"NotoSansCJKsc-Bold", "fonts-noto-cjk", 0.01f},
    {"NotoSansCJKjp-Bold", "fonts-noto-cjk", 0.015f},
    {"NotoSansCJKkr-Bold", "fonts-noto-cjk", 0.018f},
}};

/// A ligature would appear all at once in text that is typed out letter by letter.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};

/// FreeType counts outlines in fractions of a pixel.
constexpr float kUnitsPerPixel = 64;

// Two views of one font file: `outlines` gives the pixels, `shaper` the choice of glyphs and their
// advances. Both must come from the same file and index, or a glyph index from one would mean
// another shape in the other.
struct OpenFace {
  Owned<FT_FaceRec, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
};

class FontLibrary {
 public:
  FontLibrary() {
    FT_Library library = nullptr;
    if (!config_ || FT_Init_FreeType(&library) != 0) throw std::runtime_error("fonts cannot be read");
    freeType_.reset(library);
  }

  // Opens a face on first use and keeps it. When Open throws, the slot stays empty and a later
  // call searches again. The checked at() comes first and throws for a value outside the table, so
  // the plain indexing after it stays in range.
  const OpenFace& Get(Face face) {
    const auto index = static_cast<std::size_t>(face);
    if (!faces_.at(index)) faces_[index] = Open(kFaceSources[index]);
    return *faces_[index];
  }

 private:
  OpenFace Open(const FaceSource& source) const {
    // Listing, unlike matching, never answers with some other font.
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, source.postScriptName, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> facts(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config_.get(), wanted.get(), facts.get()));

    // `file` will point into `found`, which owns the string, so `found` has to live until both
    // libraries have opened the file.
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face outlines = nullptr;
    // FT_New_Face stands last in the chain: when an earlier test fails, no FreeType face exists
    // yet that would need releasing before the throw.
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index) != FcResultMatch ||
        FT_New_Face(freeType_.get(), reinterpret_cast<const char*>(file), index, &outlines) != 0) {
      throw std::runtime_error(
          fmt::format("the font {} is missing: install {}", source.postScriptName, source.package));
    }
    // HarfBuzz counts references: the font holds on to its face and the face to its blob, so these
    // local owners may let go at the end of the function.
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create_from_file(reinterpret_cast<const char*>(file)));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index));
    OpenFace face;
    face.outlines.reset(outlines);
    face.shaper.reset(hb_font_create(tables.get()));
    return face;
  }

  Owned<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
  // Declared before `faces_` so that it is destroyed after them. FT_Done_FreeType frees the faces
  // that are still open, and releasing one afterwards would touch freed memory.
  Owned<FT_LibraryRec_, FT_Done_FreeType> freeType_;
  std::array<std::optional<OpenFace>, kFaceSources.size()> faces_;
};

// The library is built by the first call. If its constructor throws, the static stays
// uninitialised and the next call tries again.
const OpenFace& Opened(Face face) {
  static FontLibrary library;
  return library.Get(face);
}

}  // namespace

bool HasGlyph(Face face, char32_t code) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Opened(face).shaper.get(), code, &glyph);
}

std::vector<ShapedGlyph> Shape(Face face, std::span<const char32_t> characters) {
  const OpenFace& font = Opened(face);
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index goes in as the cluster value, which HarfBuzz carries through to the glyphs. When two
  // characters merge into one glyph, it keeps the lower index.
  for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer.get(), characters[i], i);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Each face has its own language's forms by default; the system's locale must not override them.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // Fills in only what is still unset, here the script; the direction and language set above stay.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.shaper.get(), buffer.get(), &kNoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // The shaper keeps its default scale, the font's design units, so dividing by the units per em
  // gives ems: an advance of 500 at 1000 units becomes 0.5.
  const float em = font.outlines->units_per_EM;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index and no longer a character. Index 0 stands for
    // a missing glyph.
    glyphs[i] = {.id = {static_cast<std::uint16_t>(face), static_cast<std::uint16_t>(infos[i].codepoint)},
                 .character = static_cast<int>(infos[i].cluster),
                 .advance = static_cast<float>(positions[i].x_advance) / em,
                 .offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) / em};
  }
  return glyphs;
}

GlyphBitmap RasterizeGlyph(GlyphId glyph, int pixelsPerEm) {
  FT_Face face = Opened(static_cast<Face>(glyph.face)).outlines.get();
  if (face->size->metrics.y_ppem != pixelsPerEm) FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
  // Embedded bitmaps are refused because the emboldening below needs an outline.
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // In FreeType's 64ths of a pixel: 0.01 em at 100 pixels per em gives 64, one whole pixel.
  const auto weight =
      static_cast<FT_Pos>(kFaceSources[glyph.face].addedWeight * pixelsPerEm * kUnitsPerPixel);
  FT_Outline_Embolden(&face->glyph->outline, weight);
  // Emboldening grows the outline up and to the right; moving it back by half, 32 of those 64
  // units, keeps the glyph centred on its old place.
  FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  // This bitmap belongs to the face's glyph slot and is overwritten by the next load, hence the
  // copy.
  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap{.size = glm::ivec2(source.width, source.rows),
                     .topLeft = {face->glyph->bitmap_left, face->glyph->bitmap_top}};
  bitmap.coverage.resize(std::size_t{source.width} * source.rows);
  for (int row = 0; row < bitmap.size.y; ++row) {
    // Source rows lie `pitch` bytes apart, which may be more than their width; the copy is packed
    // without gaps.
    std::copy_n(source.buffer + row * source.pitch, source.width,
                bitmap.coverage.begin() + row * bitmap.size.x);
  }
  return bitmap;
}

}  // namespace tb
