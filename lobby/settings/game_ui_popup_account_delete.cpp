/*
 * Asks for a typed word before it lets the confirm button work; the rest is the shared dialog.
 */
#include "lobby/settings/game_ui_popup_account_delete.hpp"

#include "engine/assets/schema.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"

namespace tb {
namespace {

/// The same in every language.
constexpr std::string_view kConsent = "DELETE";

}  // namespace

void GameUIPopupAccountDelete::Describe(Schema<GameUIPopupAccountDelete>& schema) {
  using Self = GameUIPopupAccountDelete;
  schema.Base<Dialog>()
      .Field("button", &Self::button)
      .Field("inputField", &Self::inputField)
      .Handler("OnValueChanged", &Self::OnValueChanged)
      .Handler("closeClick", &Self::closeClick);
}

void GameUIPopupAccountDelete::Show(const std::string& titleText, const std::string& messageText,
                                    Callback onConfirm, bool showClose, const std::string& buttonLabel) {
  inputField->SetText("");
  // An earlier opening may have left the button enabled, so it is locked again each time.
  button->SetInteractable(false);
  Open(titleText, messageText, std::move(onConfirm), showClose, buttonLabel);
}

// Runs on each edit and needs an exact match: "delete" or "DELETE" with a space after it locks the
// button again.
void GameUIPopupAccountDelete::OnValueChanged() { button->SetInteractable(inputField->text() == kConsent); }

}  // namespace tb
