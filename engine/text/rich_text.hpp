// The tags of rich text, read into a list of characters that each know their own look.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace tb {

/// Stands in the text for an inline sprite.
inline constexpr char32_t kSpriteCharacter = U'\uFFFC';

struct RichCharacter {
  char32_t code = 0;
  float size = 0;
  std::optional<glm::vec4> color;
  std::string_view source;  ///< Its bytes in the text; the whole tag for a sprite.
  std::string_view sprite;  ///< The name or the number in a sprite tag.
};

/// Bytes that are not UTF-8 become U+FFFD. The result points into `text`.
std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize);

}  // namespace tb
