/*
 * Passes the calls of PlayerScreens on to the bars, the play screen, the shop and the popups,
 * which do the drawing. It keeps no state beyond a reference to the LobbyApp. The handles are
 * dereferenced unchecked, so calls are valid only once the screens are there;
 * LobbyApp::playerScreens() answers null until the popup manager is bound.
 */
#include "lobby/lobby_redraws.hpp"

#include "common/widgets/extensions.hpp"
#include "lobby/bars/game_ui_bottom.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/goals/game_ui_popup_mail.hpp"
#include "lobby/goals/game_ui_popup_mission.hpp"
#include "lobby/goals/game_ui_popup_pass.hpp"
#include "lobby/goals/game_ui_popup_start_challenge.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "lobby/shop/game_ui_shop.hpp"

namespace tb {

void LobbyRedraws::TopDisplayUpdate() { gameManager.gameUITop->DisplayUpdate(); }

void LobbyRedraws::PassButtonUpdate() { gameManager.gameUIPlay->PassButtonUpdate(); }

// The bottom bar's shop dot is refreshed together with the offers, so the two do not drift apart.
void LobbyRedraws::ShopOffersUpdate() {
  gameManager.gameUIShop->FreeGemUpdate();
  gameManager.gameUIShop->GoldUpdate();
  gameManager.gameUIBottom->ShopRedDotUpdate();
}

void LobbyRedraws::MissionDisplayUpdate() { gameManager.gameUIPopup->mission->DisplayUpdate(); }

void LobbyRedraws::PassResetDisplayUpdate() { gameManager.gameUIPopup->gameUIPopupPass->DisplayUpdate(true); }

void LobbyRedraws::StartChallengeDisplayUpdate() { gameManager.gameUIPopup->startChallenge->DisplayUpdate(); }

// Takes away both the button and the popup, so an open popup does not outlast its entry.
void LobbyRedraws::StartChallengeHide() {
  gameManager.gameUIPlay->startChallengeButton->SetActive(false);
  gameManager.gameUIPopup->startChallenge->Hide();
}

void LobbyRedraws::MailShow() { gameManager.gameUIPopup->mail->Show(); }

void LobbyRedraws::MailDisplayUpdate() {
  // Showing the popup again is how it is redrawn. Without the check, an update would open a closed
  // mailbox.
  if (gameManager.gameUIPopup->mail->IsActive()) MailShow();
}

void LobbyRedraws::MissionRedDotSet(bool lit) {
  TransformExtensions::RedDotActive(*gameManager.gameUIPlay->missionButton, lit);
}

void LobbyRedraws::StartChallengeRedDotSet(bool lit) {
  TransformExtensions::RedDotActive(*gameManager.gameUIPlay->startChallengeButton, lit);
}

// The more-menu button carries the same dot as the mail button, so both are set to one value.
void LobbyRedraws::MailRedDotSet(bool lit) {
  TransformExtensions::RedDotActive(*gameManager.gameUIPlay->mailButton, lit);
  TransformExtensions::RedDotActive(*gameManager.gameUIPlay->moreMenuButton, lit);
}

void LobbyRedraws::RouletteRedDotSet(bool lit) {
  TransformExtensions::RedDotActive(*gameManager.gameUIPlay->rouletteButton, lit);
}

// The dots on tabs sit inside the popup, while MissionRedDotSet lights the one on the play
// screen's button.
void LobbyRedraws::MissionTabRedDotSet(MissionType tab, bool lit) {
  gameManager.gameUIPopup->mission->TabRedDotSet(tab, lit);
}

void LobbyRedraws::StartChallengeTabRedDotSet(StartChallengeType tab, bool lit) {
  gameManager.gameUIPopup->startChallenge->TabRedDotSet(tab, lit);
}

void LobbyRedraws::WaitingShow(WaitingFor reason) { gameManager.gameUIPopup->WaitingShow(reason); }

void LobbyRedraws::WaitingHide(WaitingFor reason) { gameManager.gameUIPopup->WaitingHide(reason); }

void LobbyRedraws::FailureShow(const std::string& title, const std::string& message,
                               std::function<void()> confirm, bool isFinal) {
  // The callback was taken by value and is moved on, so it must not be used here afterwards.
  gameManager.gameUIPopup->FailureShow(title, message, std::move(confirm), isFinal);
}

}  // namespace tb
