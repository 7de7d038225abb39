/*
 * Shows a literal string or a localized key, with the typeset result cached. `text()` looks the
 * key up again when the language has changed, and `layout()` sets the text anew when the string,
 * the style or the box differs from what the cache was made with. Drawing and bounds both read
 * that cached layout, while `Measure` typesets separately and leaves it alone. All texts go
 * through one typesetter, held by a system of the engine.
 */
#include "engine/ui/text.hpp"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/localization.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "engine/ui/painter.hpp"

namespace tb {
namespace {

constexpr float kDefaultShrink = 0.55f;
constexpr float kDefaultOutlineEms = 0.09f;
constexpr const char* kInlineSpritesFile = "_game/inline_sprites.xml";

/// The one typesetter that all texts share.
class TextSetting : public System {
 public:
  TextSetting() {
    const auto file = std::filesystem::path(Engine::Current().config().dataFolder) / kInlineSpritesFile;
    // The file is optional; without it the typesetter simply has no inline sprites loaded from
    // here.
    if (std::filesystem::exists(file)) Guarded("inline sprites", [&] { typesetter.LoadInlineSprites(file); });
  }

  Typesetter typesetter;
};

Typesetter& SharedTypesetter() { return Engine::Current().system<TextSetting>().typesetter; }

void ReadAlignment(Text& text, const FieldText& from) {
  // Each word sets one direction, so \"Top\" alone leaves the horizontal alignment as it was, and
  // of two words for the same direction the later one counts.
  for (const std::string_view word : Words(from.text)) {
    if (word == "Left") {
      text.align = TextAlign::Left;
    } else if (word == "Center") {
      text.align = TextAlign::Center;
    } else if (word == "Right") {
      text.align = TextAlign::Right;
    } else if (word == "Top") {
      text.verticalAlign = TextVerticalAlign::Top;
    } else if (word == "Middle") {
      text.verticalAlign = TextVerticalAlign::Middle;
    } else if (word == "Bottom") {
      text.verticalAlign = TextVerticalAlign::Bottom;
    } else {
      from.Fail("Left, Center or Right, and Top, Middle or Bottom");
    }
  }
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
  schema.Base<Graphic>()
      .Field("text", &Text::text_)
      .Field("key", &Text::key_)
      .Field("fontSize", &Text::fontSize)
      .Field("min", &Text::minFontSize)
      .Custom("align", ReadAlignment)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("outline", &Text::outlineWidth)
      .Field("outlineColor", &Text::outlineColor);
}

// A key that the tables lack is reported even when nobody ever looks at it.
void Text::Awake() { text(); }

const std::string& Text::text() const {
  if (key_.empty()) return text_;
  const Localization& localization = engine().localization();
  // For a keyed text the string is only a cache for one language. Looking it up on demand means
  // that no text has to be told of a language change.
  if (keyLanguage_ != localization.language()) {
    keyLanguage_ = localization.language();
    text_ = localization.Get(key_);
    layout_.reset();
  }
  return text_;
}

void Text::SetText(std::string_view text) {
  if (text != text_) {
    text_ = text;
    layout_.reset();
  }
  // Cleared even when the string is the same, or the next change of language would replace it with
  // the key's text.
  key_.clear();
}

void Text::SetKey(std::string_view key) {
  key_ = key;
  // Forces a lookup on the next read, even though the language is the same.
  keyLanguage_.reset();
  // Without a key `text()` returns the stored string as it is, so the old key's text has to be
  // emptied here.
  if (key_.empty()) SetText("");
}

TextStyle Text::Style() const {
  return {.size = fontSize,
          .minSize = minFontSize.value_or(fontSize * kDefaultShrink),
          .align = align,
          .verticalAlign = verticalAlign,
          .wrap = wrap,
          .lineSpacing = lineSpacing,
          .language = std::string(engine().localization().languageCode())};
}

Vec2 Text::Box() const {
  const Vec2 size = node().size();
  // A side of zero or less means no limit in that direction, not a box without room.
  return {size.x > 0 ? size.x : kUnbounded, size.y > 0 ? size.y : kUnbounded};
}

const TextLayout& Text::layout() const {
  // Has to come before the cache is checked, as reading the text may drop the layout when the
  // language has changed.
  const std::string& shown = text();
  const TextStyle style = Style();
  if (!layout_ || style != layoutStyle_ || Box() != layoutBox_) {
    layoutStyle_ = style;
    layoutBox_ = Box();
    layout_ = SharedTypesetter().Layout(shown, style, layoutBox_);
    // Reported only when the text is set anew, not on every frame that draws it.
    for (const std::string& problem : layout_->problems) Problems::Report(problem);
  }
  return *layout_;
}

Vec2 Text::Measure(float width) const {
  TextStyle style = Style();
  style.minSize = 0;
  return SharedTypesetter().Layout(text(), style, {width, kUnbounded})->size;
}

Rect Text::bounds() const {
  // Both enumerations run from one end over the middle to the other.
  const Vec2 share(static_cast<float>(align) / 2, 1 - static_cast<float>(verticalAlign) / 2);
  const Rect rect = node().rect();
  const Vec2 size = layout().size;
  // The share is how much of the free room lies left of and below the text. At the top it is 1
  // vertically: in a height of 100, a text 40 high starts 60 above the bottom.
  const Vec2 min = rect.min + (rect.size() - size) * share;
  return {min, min + size};
}

void Text::Draw(Painter& painter) const {
  // The text's own alpha moves into the tint, and its colour is passed on with an alpha of 1
  // below, so it is not applied twice.
  const Color fade = tint() * kWhite.WithAlpha(color.a);
  if (fade.a <= 0 || maxVisibleCharacters == 0 || text().empty()) return;
  // Also brings `layoutBox_` up to date, which the corner below depends on.
  const TextLayout& lines = layout();
  const Rect rect = node().rect();
  // In an unlimited direction the text was not aligned within the node's side, so the corner comes
  // from the text's own bounds there.
  const Vec3 topLeft(layoutBox_.x == kUnbounded ? bounds().min.x : rect.min.x,
                     layoutBox_.y == kUnbounded ? bounds().max.y : rect.max.y, 0);
  // The item points at the cached layout instead of holding a copy, so that layout must stay in
  // place until the item has been drawn.
  painter.Add(TextDraw{.layout = &lines,
                       .transform = glm::translate(Mat4(1), topLeft),
                       .color = Painter::ToVec4(color.WithAlpha(1)),
                       .outlineColor = Painter::ToVec4(outlineColor),
                       .outlineWidth = outlineWidth.value_or(lines.fontSize * kDefaultOutlineEms),
                       .tint = Painter::ToVec4(fade),
                       .visibleCharacters = maxVisibleCharacters});
}

}  // namespace tb
