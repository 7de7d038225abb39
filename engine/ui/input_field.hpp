// One line that the player types. A tap gives it the keyboard; Enter or a touch elsewhere takes it away.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"

namespace tb {

class InputField : public Control {
 public:
  static void Describe(Schema<InputField>& schema);

  const std::string& text() const { return text_; }
  /// A change calls `onChange`, as typing does.
  void SetText(std::string_view text);
  bool isFocused() const { return focused_; }

  std::vector<const Action*> actions() const override { return {&onChange, &onSelect}; }
  void Awake() override { ShowText(); }
  void Update() override;
  void OnDisable() override;
  void Draw(Painter& painter) const override;

  Action onChange, onSelect;
  /// The most characters that can be typed.
  int limit = 24;

 private:
  void OnTap(const Touch& touch) override;
  void SetFocused(bool focused);
  void Type(std::string_view keys);
  void ShowText();

  std::string text_;
  bool focused_ = false;
  Handle<Text> label_;
  Handle<Node> placeholder_;
};

}  // namespace tb
