// Rich text set into a box: which glyph or inline sprite stands where. Nothing here needs a window.
//
// Tags: <color=#RRGGBB> (also #RRGGBBAA, or a basic colour's name) and <size=N>, either of which may stay
// unclosed; <sprite name=X>, with or without quotes, and <sprite=N>. Anything else is shown as it stands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// A side of a box that sets no limit. Text starts at the left or top edge of such a side.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Everything that decides where glyphs go. Colour and outline are the drawer's business.
struct TextStyle {
  float size = 40;    ///< The em, in canvas units.
  float minSize = 0;  ///< Text too large for its box shrinks down to this; 0 never shrinks.
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1;        ///< Multiplies the line's height, which is 1.2 em.
  std::string language = "en";  ///< "zh", "en", "ja" or "ko": picks the faces and the rules for wrapping.

  bool operator==(const TextStyle&) const = default;
};

/// One shape of one face.
struct GlyphId {
  std::uint16_t face = 0;
  std::uint16_t index = 0;
};

// Positions are in canvas units from the box's top left corner, y up: inside the box, y is negative.

struct PlacedGlyph {
  GlyphId id;
  glm::vec2 origin{};              ///< The pen's place on the baseline.
  float size = 0;                  ///< The em.
  std::optional<glm::vec4> color;  ///< From a colour tag; it takes the place of the text's own colour.
  int character = 0;               ///< Shown when this is below the limit of visible characters.
};

struct PlacedSprite {
  std::string path;  ///< Resource path, as "_game/Icon/Gem".
  glm::vec2 center{};
  float size = 0;  ///< The side of its square.
  int character = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedSprite> sprites;
  glm::vec2 size{};    ///< What the lines take up.
  float fontSize = 0;  ///< The style's size after shrinking.
  int lineCount = 0;
  int characterCount = 0;  ///< Tags count for nothing, an inline sprite for one.
  bool overflows = false;  ///< The text leaves its box, even at its smallest.
  /// Missing glyphs and unknown inline sprites, a sentence each, for the caller to report.
  std::vector<std::string> problems;
};

/// Sets text, and remembers recent results: the same number shown again costs a look-up.
class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  /// Reads <InlineSprites><Sprite name="Gem" path="_game/Icon/Gem"/>...; a sprite's index is its place.
  /// Throws std::runtime_error, with file and line, when the file is missing or broken.
  void LoadInlineSprites(const std::filesystem::path& file);
  void AddInlineSprite(std::string name, std::string path);

  /// Sets UTF-8 text into a box of that size. Either side may be `kUnbounded`, to measure. Never null.
  std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, glm::vec2 box);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The text as a reader sees it: without colour and size tags. Sprite tags stay.
std::string StripTextTags(std::string_view text);

}  // namespace tb
