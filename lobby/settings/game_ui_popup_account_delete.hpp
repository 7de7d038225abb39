// The question before an account is deleted. Its button works only once the word for it has been typed.
#pragma once

#include "lobby/popups/game_ui_popup_confirm.hpp"

namespace tb {

class Button;
class InputField;

class GameUIPopupAccountDelete : public Dialog {
 public:
  static void Describe(Schema<GameUIPopupAccountDelete>& schema);

  void Show(const std::string& titleText, const std::string& messageText, Callback onConfirm, bool showClose,
            const std::string& buttonLabel);
  void OnValueChanged();
  void closeClick() { Hide(); }

 private:
  Handle<Button> button;
  Handle<InputField> inputField;
};

}  // namespace tb
