/*
 * Edits one line of text from typed bytes while the field has focus. A tap takes focus and asks
 * the input for the keyboard; each Update then either gives focus up or passes the typed bytes to
 * Type. Type edits a copy and hands it to SetText, which refreshes the label and placeholder and
 * calls onChange once for the whole batch, if the text differs.
 */
#include "engine/ui/input_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/ui/painter.hpp"

namespace tb {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kCaretGap = 4;
constexpr double kCaretPeriod = 1;

/// In UTF-8, every byte but a continuation starts a character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void RemoveLastCharacter(std::string& text) {
  // Pops continuation bytes until the starting byte is gone too, so a two-byte letter goes in one
  // step. Empty text stays empty.
  while (!text.empty()) {
    const char last = text.back();
    text.pop_back();
    if (StartsCharacter(last)) return;
  }
}

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
  schema.Base<Control>()
      .Field("text", &InputField::text_)
      .Field("label", &InputField::label_)
      .Field("placeholder", &InputField::placeholder_)
      .Field("limit", &InputField::limit)
      .Field("onChange", &InputField::onChange)
      .Field("onSelect", &InputField::onSelect);
}

void InputField::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // Shown first, so an onChange handler finds the label up to date.
  ShowText();
  onChange();
}

void InputField::Update() {
  if (!focused_) return;
  const Input& input = engine().input();
  // A touch on this field counts as a press, so the press must be registered before Update runs or
  // the field would drop its own focus.
  const bool touchedElsewhere = input.touch() && input.touch()->phase == TouchPhase::Began && !isPressed();
  if (touchedElsewhere || !interactable()) return SetFocused(false);
  Type(input.typed());
}

void InputField::Type(std::string_view keys) {
  const std::size_t enter = keys.find(Input::kEnter);
  std::string text = text_;
  bool fits = true;
  // Without Enter the position is npos and all the bytes are taken; bytes after an Enter are
  // dropped.
  for (const char byte : keys.substr(0, enter)) {
    if (byte == Input::kBackspace) {
      RemoveLastCharacter(text);
      continue;
    }
    // Decided at a character's first byte and kept for its continuation bytes, so one over the
    // limit is dropped whole. SetText itself applies no limit.
    if (StartsCharacter(byte)) fits = std::ranges::count_if(text, StartsCharacter) < limit;
    if (fits) text += byte;
  }
  // Before SetText, so that onChange already sees the field without focus.
  if (enter != keys.npos) SetFocused(false);
  SetText(text);
}

void InputField::OnDisable() {
  Control::OnDisable();
  SetFocused(false);
}

void InputField::OnTap(const Touch&) {
  if (focused_) return;
  SetFocused(true);
  onSelect();
}

void InputField::SetFocused(bool focused) {
  // Also keeps an unfocused field that is being disabled from taking the keyboard away from
  // another one.
  if (focused == focused_) return;
  focused_ = focused;
  engine().input().wantsKeyboard = focused;
}

void InputField::ShowText() {
  if (label_) label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty());
}

void InputField::Draw(Painter& painter) const {
  // The caret shows for the first half of each period.
  if (!focused_ || !label_ || std::fmod(Time::real(), kCaretPeriod) > kCaretPeriod / 2) return;
  const Rect written = label_->bounds();
  // The label's bounds are in its own space, so the point goes through world space into this
  // node's, where the patch is drawn.
  const Vec2 end = node().ToLocal(label_->node().ToWorld({written.max.x + kCaretGap, written.center().y, 0}));
  const Vec2 half(kCaretWidth / 2, label_->fontSize / 2);
  painter.Use({}, label_->color);
  painter.Add(Patch(Rect{end - half, end + half}));
}

}  // namespace tb
