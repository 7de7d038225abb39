// The dialog for a question or an error. A new one replaces the one that is open.
#pragma once

#include <functional>
#include <string>

#include "lobby/lobby_component.hpp"

namespace tb {

class Text;

/// A title, a message, a confirm button and perhaps a close button.
class Dialog : public Popup {
 public:
  using Callback = std::function<void()>;

  static void Describe(Schema<Dialog>& schema);

  void Init(GameUIPopup& popupManager) override;
  bool IsCloseShown() const { return close->activeSelf(); }
  void confirmClick();

 protected:
  /// An empty `buttonLabel` stands for the usual one.
  void Open(const std::string& titleText, const std::string& messageText, Callback onConfirm, bool showClose,
            const std::string& buttonLabel);

 private:
  Handle<Text> title, message, buttonText;
  Handle<Node> close;
  Callback callback;
};

class GameUIPopupConfirm : public Dialog {
 public:
  static void Describe(Schema<GameUIPopupConfirm>& schema);

  /// Takes the place of what the dialog shows, but not of a failure: that one leads on and is answered first.
  void Show(const std::string& titleText, const std::string& messageText, Callback onConfirm = {},
            bool showClose = false, const std::string& buttonLabel = {}, Callback onClose = {});
  /// A failed exchange with the server. A final one is left to its own button, the only way on.
  void FailureShow(const std::string& titleText, const std::string& messageText, Callback onConfirm,
                   bool isFinal);
  /// A final failure is open.
  bool IsFinal() const { return IsActive() && isFailure_ && isFinal_; }
  void closeClick();

 private:
  Callback closeCallback;
  bool isFailure_ = false, isFinal_ = false;
};

}  // namespace tb
