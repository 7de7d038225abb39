/*
 * Fills a reusable dialog with texts and a callback, and runs that callback when the confirm
 * button is pressed. The confirm popup adds a second callback for the close button and a failure
 * state that a plain message cannot replace while it is open. A failure is shown through the same
 * path as a message, so its flags are lowered before that call and raised after it.
 */
#include "lobby/popups/game_ui_popup_confirm.hpp"

#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {

void Dialog::Describe(Schema<Dialog>& schema) {
  schema.Field("title", &Dialog::title)
      .Field("message", &Dialog::message)
      .Field("close", &Dialog::close)
      .Field("buttonText", &Dialog::buttonText)
      .Handler("confirmClick", &Dialog::confirmClick);
}

void Dialog::Init(GameUIPopup&) {
  close->SetActive(false);
  Hide();
}

void Dialog::Open(const std::string& titleText, const std::string& messageText, Callback onConfirm,
                  bool showClose, const std::string& buttonLabel) {
  node().SetActive(true);
  close->SetActive(showClose);
  callback = std::move(onConfirm);
  title->SetText(titleText);
  message->SetText(messageText);
  buttonText->SetText(buttonLabel.empty() ? GameCommon::GetString("common.button.confirm") : buttonLabel);
}

void Dialog::confirmClick() {
  // Hidden first: the action may have something of its own to say in this dialog.
  Hide();
  // Emptied before it runs, so a dialog opened by the action keeps its new callback.
  if (const Callback action = std::exchange(callback, {})) action();
}

void GameUIPopupConfirm::Describe(Schema<GameUIPopupConfirm>& schema) {
  schema.Base<Dialog>().Handler("closeClick", &GameUIPopupConfirm::closeClick);
}

void GameUIPopupConfirm::Show(const std::string& titleText, const std::string& messageText,
                              Callback onConfirm, bool showClose, const std::string& buttonLabel,
                              Callback onClose) {
  // The flag outlives Hide, so it counts only while the dialog is active. A refused message loses
  // both its callbacks.
  if (IsActive() && isFailure_)
    return Log::Info("GameUIPopupConfirm {} is not shown over a failure", messageText);
  isFailure_ = false;
  Open(titleText, messageText, std::move(onConfirm), showClose, buttonLabel);
  closeCallback = std::move(onClose);
  popups().HandClickHide();
}

void GameUIPopupConfirm::FailureShow(const std::string& titleText, const std::string& messageText,
                                     Callback onConfirm, bool isFinal) {
  // The last failure is told, but once another device has the account, no later one can be waved away.
  const bool wasFinal = IsActive() && isFailure_ && isFinal_;
  // Lowered first, or the guard in Show would refuse a second failure.
  isFailure_ = false;
  Show(titleText, messageText, std::move(onConfirm));
  isFailure_ = true;
  // Finality sticks while the dialog stays open: an ordinary failure over a final one gives false
  // || true, which is still final.
  isFinal_ = isFinal || wasFinal;
}

void GameUIPopupConfirm::closeClick() {
  Hide();
  if (const Callback action = std::exchange(closeCallback, {})) action();
  popups().HandUpdate();
}

}  // namespace tb
