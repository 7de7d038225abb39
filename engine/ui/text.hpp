// Rich text in a node's rectangle. It is set into lines only when someone looks.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/text_layout.hpp"
#include "engine/ui/graphic.hpp"

namespace tb {

class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = -1;

  static void Describe(Schema<Text>& schema);

  /// With its tags.
  const std::string& text() const;
  /// Ends the binding to a key.
  void SetText(std::string_view text);
  const std::string& key() const { return key_; }
  /// Shows that key's text, in whichever language is selected from now on.
  void SetKey(std::string_view key);

  /// The text as it stands in its rectangle, where a side of length 0 sets no limit. It tells whether the
  /// text overflows and which glyphs are missing.
  const TextLayout& layout() const;
  /// The room that it takes at full size, wrapped at that width.
  Vec2 Measure(float width = kUnbounded) const;
  /// The box around its lines, in the node's space.
  Rect bounds() const;

  void Awake() override;
  void Draw(Painter& painter) const override;

  float fontSize = 40;
  /// Too large for its rectangle, it shrinks down to this; by default to a little over half its size.
  std::optional<float> minFontSize;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1;
  /// By default in proportion to the size.
  std::optional<float> outlineWidth;
  Color outlineColor{0.165f, 0.118f, 0.235f};
  int maxVisibleCharacters = kAllCharacters;

 private:
  TextStyle Style() const;
  Vec2 Box() const;

  std::string key_;
  // What the key reads in `keyLanguage_`, and the last layout with what it was made for.
  mutable std::string text_;
  mutable std::optional<int> keyLanguage_;
  mutable std::shared_ptr<const TextLayout> layout_;
  mutable TextStyle layoutStyle_;
  mutable Vec2 layoutBox_{0};
};

}  // namespace tb
