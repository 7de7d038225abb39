// The account in the settings: linking it, leaving it and deleting it.
#include "common/preference_keys.hpp"
#include "common/scene_names.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/settings/game_ui_popup_account_delete.hpp"
#include "lobby/settings/game_ui_popup_settings.hpp"
#include "services/pending_call.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

// Keys of localised texts, one of which GoogleLinkEnd looks up for its message.
constexpr std::string_view kLinked = "settings.account.linkGoogle.success";
constexpr std::string_view kAlreadyLinked = "settings.account.linkGoogle.fail.alreadyLinked";
constexpr std::string_view kLinkFailed = "settings.account.linkGoogle.fail.otherReason";

// One button serves both ways: it offers to sign out if the player came in by this platform, and
// to link the account otherwise.
std::string AccountLabel(std::string_view platform, std::string_view linkKey) {
  return GameCommon::GetString(LoginPlatformGet() == platform ? "settings.account.signout" : linkKey);
}

}  // namespace

bool GameUIPopupSettings::IsApplePlatform() const { return IsApple(services().device->facts().platform); }

// Updates the label of the one button that Init left visible. The other way to sign in is offered
// to guests alone.
void GameUIPopupSettings::AccountUpdate() {
  IsApplePlatform() ? AccountAppleUpdate() : AccountGoogleUpdate();
  otherSignin->SetActive(PlayerIsGuest());
}

void GameUIPopupSettings::AccountGoogleUpdate() {
  accountGoogle->SetText(AccountLabel(kLoginGoogle, "settings.account.linkGoogle"));
}

void GameUIPopupSettings::AccountAppleUpdate() {
  accountApple->SetText(AccountLabel(kLoginApple, "settings.account.linkApple"));
}

void GameUIPopupSettings::AccountCopyClick() {
  const std::string playerId = engine().preferences().GetString(kPrefPlayerId);
  // Without a stored id there is nothing to copy, so neither the clipboard nor the message is
  // touched.
  if (playerId.empty()) return;
  services().device->ClipboardSet(playerId);
  popups().MessageShow(GameCommon::GetString("common.clipboard"));
}

// ---- Linking

void GameUIPopupSettings::AccountGoogleClick() {
  // Without a login there is no account to link, so the player is sent back to sign in.
  if (!gameManager->IsClientLoggedIn()) return SignInAgain();
  if (LoginPlatformGet() != kLoginGoogle) {
    // On the manager: whatever closes this popup, the server links the account all the same.
    popups().StartTask(GoogleLink());
    return;
  }
  const std::string signOut = GameCommon::GetString("popup.signout.title");
  const auto leave = [this] {
    // Leaves the platform's games service first, then forgets the platform and loads the boot
    // screen.
    services().platformGames->SignOut();
    SignInAgain();
  };
  // The title serves as the button's label too. The close button is shown, so the player can back
  // out without signing out.
  popups().confirm->Show(signOut, GameCommon::GetString("popup.signout.confirm"), leave, true, signOut);
}

void GameUIPopupSettings::AccountAppleClick() {
  if (!gameManager->IsClientLoggedIn()) SignInAgain();
}

// Signs in to the platform's games service, then asks the server to link that identity. Each way
// out goes through GoogleLinkEnd, directly or by way of fail, since that is where the waiting
// display comes down.
Task GameUIPopupSettings::GoogleLink() {
  popups().WaitingShow(WaitingFor::Link);
  PlatformGames& games = *services().platformGames;
  PendingCall<Done> authentication;
  const PlatformGamesConfig config{.debugLog = true};
  // A failed activation is only logged. The authentication that follows decides whether the link
  // goes on.
  if (const auto activation = games.Activate(config); !activation.ok()) {
    Log::Error("Platform games activation failed: {}", activation.error());
  }
  games.Authenticate(authentication.completion());
  co_await authentication.Arrival();
  if (!authentication.ok()) {
    Log::Info("LoginGoogleAuthenticate() Authenticate fail");
    co_return GoogleLinkEnd(kLinkFailed);
  }

  const auto fail = [&](std::string_view reason) {
    // The player had just signed in for the link, so that sign-in is undone when the link fails.
    games.SignOut();
    Log::Error("The account was not linked: {}", reason);
    // The reason is compared with the text of the server in use. Any other reason, such as a
    // missing token, gets the general message.
    const bool isTaken =
        reason == (GameCommon::IS_GAME_SERVER ? kGameServerAlreadyLinked : kBackendAlreadyLinked);
    GoogleLinkEnd(isTaken ? kAlreadyLinked : kLinkFailed);
  };
  PendingCall<Done> link;
  // The two servers want different proof: the backend takes the authorisation code, the game
  // server an identity token, which must not be empty.
  if (!GameCommon::IS_GAME_SERVER) {
    services().backend->LinkGoogle(games.ServerAuthCode(), link.completion());
  } else if (games.IdToken().empty()) {
    co_return fail("platform games gave no identity token");
  } else {
    gameManager->serverClient()->LinkGoogle(gameManager->serverSession(), games.IdToken(), link.completion());
  }
  co_await link.Arrival();
  if (!link.ok()) co_return fail(link.error());

  // Stored only after the server has agreed, and before AccountUpdate, which reads it to change
  // the label to sign-out.
  LoginPlatformSet(kLoginGoogle);
  AccountUpdate();
  GoogleLinkEnd(kLinked);
}

void GameUIPopupSettings::GoogleLinkEnd(std::string_view messageKey) {
  // The waiting display is removed before the result is shown. The result itself is dropped if a
  // failure dialog is open, as Show does not replace one.
  popups().WaitingHide(WaitingFor::Link);
  popups().confirm->Show(GameCommon::GetString("settings.account.linkGoogle"),
                         GameCommon::GetString(messageKey));
}

// ---- Leaving

void GameUIPopupSettings::SignInAgain() {
  // Cleared before the scene is loaded, or the boot screen could still find the old platform.
  LoginPlatformSet(kLoginNone);
  engine().scenes().Load(kLoadingScene);
}

void GameUIPopupSettings::SignOutAndLeave() {
  // A guest skips this sign-out. The test comes before SignInAgain, which resets the stored
  // platform.
  if (!PlayerIsGuest()) gameManager->SignOut();
  SignInAgain();
}

void GameUIPopupSettings::OtherSigninClick() { SignOutAndLeave(); }

void GameUIPopupSettings::AccountDeleteClick() {
  // Runs when the dialog is confirmed, which takes the typed word. The order matters: the player's
  // record is changed, then queued for saving, then flushed, and the player leaves from the
  // flush's callback.
  const auto erase = [this] {
    player().AccountDelete();
    player().SaveServerWait({.saveType = SaveType::AccountDelete});
    // Only once the server has the new record is the old one gone.
    player().SaveServerFlush([this] { SignOutAndLeave(); });
  };
  popups().accountDelete->Show(GameCommon::GetString("popup.settings.accountDelete.title"),
                               GameCommon::GetString("popup.settings.accountDelete.message"), erase, true,
                               GameCommon::GetString("popup.settings.accountDelete.button"));
}

}  // namespace tb
