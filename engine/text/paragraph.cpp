/*
 * Turns rich text into glyphs, one advance per character and the places where a line may end, then
 * cuts it into lines at a given width without shaping again. The constructor does the costly part:
 * ShapeRuns picks a face for each run and adds up advances, and FindBreaks records the optional
 * breaks. `characters_`, `advances_` and `breakAfter_` share one index. Break only reads them, so
 * it can be called repeatedly with different widths.
 */
#include "engine/text/paragraph.hpp"

#include <linebreak.h>

#include <algorithm>
#include <optional>

namespace tb {
namespace {

// Control characters count as blank too, the newline among them.
bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000' || code < U' '; }
bool IsShaped(char32_t code) { return code >= U' ' && code != kSpriteCharacter; }
bool IsKana(char32_t code) { return code >= 0x3040 && code <= 0x30FF; }

bool IsHangul(char32_t code) {
  return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F) ||
         (code >= 0xAC00 && code <= 0xD7AF);
}

/// Ideographs, kana, Hangul and the full-width punctuation that goes with them.
bool IsEastAsian(char32_t code) { return IsHangul(code) || (code >= 0x2E80 && code != kSpriteCharacter); }

// Every language other than "ja" and "ko", "en" included, falls to the Chinese face.
Face StandInFor(std::string_view language) {
  if (language == "ja") return Face::Japanese;
  return language == "ko" ? Face::Korean : Face::Chinese;
}

/// One face for a whole run of East Asian characters, so that no word mixes two looks.
Face FaceOfRun(std::u32string_view run, std::string_view language) {
  // Hangul decides first, whatever the language says. After that, kana mark a run as Japanese even
  // in "zh" or "ko" text; without them, such text passes over the main face even where it has the
  // glyphs.
  if (std::ranges::any_of(run, IsHangul)) return Face::Korean;
  const bool japanese = language == "ja" || std::ranges::any_of(run, IsKana);
  const bool mainSuits = japanese || (language != "zh" && language != "ko");
  if (mainSuits && std::ranges::all_of(run, [](char32_t code) { return HasGlyph(Face::Main, code); })) {
    return Face::Main;
  }
  return japanese ? Face::Japanese : StandInFor(language);
}

/// None for what has no glyph by nature: line ends and inline sprites.
std::vector<std::optional<Face>> ChooseFaces(std::u32string_view codes, std::string_view language) {
  std::vector<std::optional<Face>> faces;
  // The size of `faces` is also the reading position. Each pass adds at least one entry, so the
  // result lines up with `codes`. In "OK 你好" the first three characters are looked up singly and
  // the last two share one face.
  while (faces.size() < codes.size()) {
    const std::u32string_view rest = codes.substr(faces.size());
    const std::size_t runLength = std::ranges::find_if_not(rest, IsEastAsian) - rest.begin();
    if (runLength > 0) {
      faces.insert(faces.end(), runLength, FaceOfRun(rest.substr(0, runLength), language));
    } else if (IsShaped(rest.front())) {
      faces.push_back(HasGlyph(Face::Main, rest.front()) ? Face::Main : StandInFor(language));
    } else {
      faces.push_back(std::nullopt);
    }
  }
  return faces;
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& style)
    : characters_(ParseRichText(text, style.size)) {
  std::u32string codes;
  for (const RichCharacter& character : characters_) {
    codes += character.code;
    // A sprite has no glyph, so its advance is fixed here: 52 at size 40. Other characters start
    // at 0, and ShapeRuns adds to that, which is why this loop must run first.
    advances_.push_back(character.sprite.empty() ? 0 : kInlineSpriteAdvance * character.size);
  }
  ShapeRuns(codes, style.language);
  FindBreaks(codes, style.language);
}

void Paragraph::ShapeRuns(const std::u32string& codes, std::string_view language) {
  const auto faces = ChooseFaces(codes, language);
  for (std::size_t begin = 0, end = 0; begin < codes.size(); begin = end) {
    while (end < codes.size() && faces[end] == faces[begin]) ++end;
    if (!faces[begin]) continue;
    for (ShapedGlyph glyph : Shape(*faces[begin], std::span(codes).subspan(begin, end - begin))) {
      // Shape counts from the start of its run: in a run that begins at 3, character 1 is
      // character 4 of the paragraph.
      glyph.character += static_cast<int>(begin);
      const RichCharacter& character = characters_[glyph.character];
      // Added, not assigned, since one character may yield several glyphs. Size is applied only
      // here, so a size tag does not split a run.
      advances_[glyph.character] += glyph.advance * character.size;
      if (glyph.id.index == 0 && missing_.find(character.code) == std::u32string::npos) {
        missing_ += character.code;
      }
      // A blank keeps its advance but leaves no glyph to draw.
      if (!IsBlank(character.code)) glyphs_.push_back(glyph);
    }
  }
}

void Paragraph::FindBreaks(const std::u32string& codes, const std::string& language) {
  if (codes.empty()) return;
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);

  // An inline sprite is a currency sign to the line breaker: it stays with the amount that follows.
  std::vector<utf32_t> units(codes.begin(), codes.end());
  std::ranges::replace(units, utf32_t{kSpriteCharacter}, utf32_t{U'$'});
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(units.data(), units.size(), language.c_str(), breaks.data());

  // For the last character, `codes[i + 1]` is the string's terminating null, which may be read and
  // is not Hangul.
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The Unicode rules let Korean break between any two syllables; readers expect it to break at spaces.
    const bool inKoreanWord = !IsBlank(codes[i]) && (IsHangul(codes[i]) || IsHangul(codes[i + 1]));
    // Only optional breaks are kept; Break handles newlines itself.
    breakAfter_.push_back(breaks[i] == LINEBREAK_ALLOWBREAK && !inKoreanWord);
  }
}

// Fills each line greedily and goes back to the last allowed break on overflow. With advances of
// 10 and a width of 45, "ab cd" overflows at "d"; `lastBreak` is 3, so the line is "ab" and
// measuring restarts at "c". Blanks may run past the edge, and characters without an advance stay
// with the one before.
std::vector<Paragraph::Line> Paragraph::Break(float maxWidth) const {
  const int count = static_cast<int>(characters_.size());
  std::vector<Line> lines;
  int begin = 0;
  int lastBreak = 0;
  float width = 0;
  for (int i = 0; i < count; ++i) {
    const char32_t code = characters_[i].code;
    if (code == U'\n') {
      lines.push_back(MakeLine(begin, i));
      begin = i + 1;
      width = 0;
    } else if (!IsBlank(code) && i > begin && advances_[i] > 0 && width + advances_[i] > maxWidth) {
      // `lastBreak` is not reset for a new line; a value at or before `begin` means this line has
      // no break yet. The word is then cut before `i`, which lies beyond `begin`, so each line
      // takes at least one character.
      const bool splitsWord = lastBreak <= begin;
      const int end = splitsWord ? i : lastBreak;
      lines.push_back(MakeLine(begin, end));
      lines.back().splitsWord = splitsWord;
      begin = end;
      width = 0;
      // The loop's increment brings `i` back to `begin`, and the characters carried over are
      // measured again.
      i = begin - 1;
    } else {
      width += advances_[i];
      if (breakAfter_[i]) lastBreak = i + 1;
    }
  }
  // A text that ends in a newline gets no empty line after it.
  if (begin < count) lines.push_back(MakeLine(begin, count));
  return lines;
}

// `begin` must be the index of a character, even for an empty line: its size, perhaps that of the
// newline itself, gives the line its height.
Paragraph::Line Paragraph::MakeLine(int begin, int end) const {
  while (end > begin && IsBlank(characters_[end - 1].code)) --end;
  Line line{.begin = begin, .end = end, .size = characters_[begin].size};
  for (int i = begin; i < end; ++i) {
    line.width += advances_[i];
    line.size = std::max(line.size, characters_[i].size);
  }
  return line;
}

}  // namespace tb
