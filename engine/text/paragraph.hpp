// A text that has been shaped once and can then be broken into lines at any width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts.hpp"
#include "engine/text/rich_text.hpp"

namespace tb {

/// The side of an inline sprite, and the room it takes in its line, in ems.
inline constexpr float kInlineSpriteSize = 1.2f;
inline constexpr float kInlineSpriteAdvance = 1.3f;

class Paragraph {
 public:
  /// Lengths are at the text's full size.
  struct Line {
    int begin = 0;
    int end = 0;  ///< Before any blanks at which the line was broken.
    float width = 0;
    float size = 0;  ///< The largest em in it.
    bool splitsWord = false;
  };

  /// `text` must outlive the paragraph.
  Paragraph(std::string_view text, const TextStyle& style);

  std::vector<Line> Break(float maxWidth) const;

  const std::vector<RichCharacter>& characters() const { return characters_; }
  /// In reading order.
  const std::vector<ShapedGlyph>& glyphs() const { return glyphs_; }
  float advance(int character) const { return advances_[character]; }
  const std::u32string& missing() const { return missing_; }

 private:
  void ShapeRuns(const std::u32string& codes, std::string_view language);
  void FindBreaks(const std::u32string& codes, const std::string& language);
  Line MakeLine(int begin, int end) const;

  std::vector<RichCharacter> characters_;
  std::vector<ShapedGlyph> glyphs_;
  std::vector<float> advances_;
  std::vector<bool> breakAfter_;
  std::u32string missing_;
};

}  // namespace tb
