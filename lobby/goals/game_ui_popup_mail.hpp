// The mailbox: the gift of the last noon and the one that welcomes a new player, a row each.
#pragma once

#include "lobby/lobby_component.hpp"

namespace tb {

class Text;

class GameUIPopupMail : public Popup {
 public:
  static void Describe(Schema<GameUIPopupMail>& schema);

  void Init(GameUIPopup& popupManager) override;
  void Show();
  /// A row that is not in use, made if there is none.
  Node& MailGOGet();

 private:
  Handle<Node> itemGroup, noMailMessage;
};

class GameUIPopupMailItem : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIPopupMailItem>& schema);

  void Show(const MailSafe& mail, int position);
  void ClaimClick();

 private:
  Handle<Text> titleText, expirationText;
  Handle<Node> rewardGroup;
  MailType mailType = MailType::Lunch;
  /// The mail's place in the record's list.
  int index = 0;
};

}  // namespace tb
