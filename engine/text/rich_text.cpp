/*
 * Reads tagged UTF-8 text into characters that carry their size, colour and source bytes. The
 * parser eats `rest_` from the front: TakeTag goes first, and what it refuses is read by
 * TakeCharacter as plain text, so an unknown tag shows as written. Sizes and colours are stacks
 * whose top applies to the next character. StripTextTags joins the sources from the same parser,
 * so both agree on what a tag is.
 */
#include "engine/text/rich_text.hpp"

#include <fontconfig/fontconfig.h>

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/text/text_layout.hpp"

namespace tb {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr float kLargestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"green", "#00FF00"}, {"orange", "#FF8000"},
    {"purple", "#A020F0"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"},
};

// Succeeds only if the number takes up the whole text: "12px" and an empty text give none. `base`
// is passed for integers and left out for floats.
template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<glm::vec4> ParseTagColor(std::string_view text) {
  for (const auto& [name, code] : kColorNames) {
    if (text == name) text = code;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // Six digits get full opacity appended: "#FF8000" becomes 0xFF8000FF.
  const std::uint32_t rgba = text.size() == 9 ? *digits : *digits << 8 | 0xFF;
  return glm::vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

/// What follows `prefix` in the tag, without its quotes; empty when the tag is another.
std::string_view ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return {};
  const std::string_view value = tag.substr(prefix.size());
  // The length test keeps a lone quote from counting as both opening and closing.
  const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
  return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
 public:
  Parser(std::string_view text, float baseSize) : rest_(text), sizes_{baseSize} {}

  std::vector<RichCharacter> Parse() && {
    // Each character uses up at least one byte, so the byte count is an upper bound.
    characters_.reserve(rest_.size());
    while (!rest_.empty()) {
      if (!TakeTag()) TakeCharacter();
    }
    return std::move(characters_);
  }

 private:
  // Returns false only with `rest_` untouched, so that TakeCharacter can read the "<" as text.
  bool TakeTag() {
    if (rest_.front() != '<') return false;
    // Stops at either bracket: in "<b <color=red>" the first "<" meets another and stays text,
    // while the colour tag is still recognised.
    const std::size_t end = rest_.find_first_of("<>", 1);
    if (end == std::string_view::npos || rest_[end] != '>') return false;
    const std::string_view tag = rest_.substr(1, end - 1);

    std::string_view sprite = ValueOf(tag, "sprite name=");
    if (sprite.empty()) sprite = ValueOf(tag, "sprite=");
    if (!sprite.empty()) {
      // The length covers the whole tag, 10 bytes for "<sprite=3>", which becomes the character's
      // source.
      Emit(kSpriteCharacter, end + 1, sprite);
      return true;
    }
    if (!ApplyStyle(tag)) return false;
    rest_.remove_prefix(end + 1);
    return true;
  }

  bool ApplyStyle(std::string_view tag) {
    if (tag == "/color") {
      // The bottom entry stays, so a closing tag without an opening one is swallowed without
      // effect and back() remains valid.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (tag == "/size") {
      if (sizes_.size() > 1) sizes_.pop_back();
    } else if (const auto color = ParseTagColor(ValueOf(tag, "color="))) {
      colors_.push_back(color);
    } else if (const auto size = ParseWhole<float>(ValueOf(tag, "size="));
               size && *size > 0 && *size <= kLargestSize) {
      // The range test also turns away "nan" and "inf", which from_chars accepts as numbers.
      sizes_.push_back(*size);
    } else {
      return false;
    }
    return true;
  }

  void TakeCharacter() {
    FcChar32 code = 0;
    const int length =
        FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(rest_.data()), &code, static_cast<int>(rest_.size()));
    if (length > 0) {
      Emit(code, length);
    } else {
      // Skips a single byte, so reading picks up again at the next one.
      Emit(kReplacementCharacter, 1);
    }
  }

  void Emit(char32_t code, std::size_t length, std::string_view sprite = {}) {
    // The source has to be taken before `rest_` moves on. It is a view, so the text must outlive
    // the characters.
    characters_.push_back({code, sizes_.back(), colors_.back(), rest_.substr(0, length), sprite});
    rest_.remove_prefix(length);
  }

  std::string_view rest_;
  std::vector<float> sizes_;
  // The empty bottom entry means that no colour tag applies.
  std::vector<std::optional<glm::vec4>> colors_{std::nullopt};
  std::vector<RichCharacter> characters_;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float baseSize) {
  return Parser(text, baseSize).Parse();
}

std::string StripTextTags(std::string_view text) {
  std::string plain;
  for (const RichCharacter& character : ParseRichText(text, 1)) plain += character.source;
  return plain;
}

}  // namespace tb
