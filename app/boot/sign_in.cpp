// The boot screen's ways of signing in. Each ends in the login call, or in an error message.
#include <nlohmann/json.hpp>

#include "app/boot/game_ui_loading.hpp"
#include "app/game_manager.hpp"
#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "player/player_data_manager.hpp"
#include "player/sync/login_request.hpp"
#include "player/sync/server_call.hpp"
#include "services/pending_call.hpp"

namespace tb {
namespace {

constexpr std::string_view kPlatformRefused = "error.001";
constexpr std::string_view kPlatformSignInFailed = "error.002";
constexpr std::string_view kGuestSignInFailed = "error.003";
constexpr std::string_view kBackendLoginFailed = "error.008";

constexpr const char* kPrefAppleToken = "AppleIdentityToken";
// Lies between the 0.5 for the scene and the 1 of the finished load, so the bar reads "75%" during
// the login call.
constexpr float kLoginCallShare = 0.75f;

}  // namespace

// Works from the stored platform. Anything but Google and guest, Apple included, shows the choice
// again. For a guest, IS_GAME_SERVER decides whether the game server or the backend takes the
// sign-in.
void GameUILoading::SignIn() {
  const std::string platform = LoginPlatformGet();
  if (platform == kLoginGoogle) {
    AttemptStart(PlatformGamesSignIn());
  } else if (platform != kLoginGuest) {
    LoginPlatformShow();
  } else if (GameCommon::IS_GAME_SERVER) {
    AttemptStart(GameServerSignIn({CredentialKind::Device, services().device->facts().uniqueIdentifier}));
  } else {
    AttemptStart(BackendDeviceSignIn());
  }
}

void GameUILoading::AppleSignIn() {
  AttemptStart(GameServerSignIn({CredentialKind::Apple, engine().preferences().GetString(kPrefAppleToken)}));
}

void GameUILoading::AttemptStart(Task signIn) {
  attempt_.Stop();
  // The task is moved into the frame of Attempt, which waits for a pending save before awaiting
  // it.
  attempt_ = StartTask(Attempt(std::move(signIn)));
}

Task GameUILoading::Attempt(Task signIn) {
  // A login that overtook the last save would bring back the record from before it.
  while (gameManager->playerDataManager->SaveServerIsPending()) co_await Wait::NextFrame();
  co_await std::move(signIn);
}

Task GameUILoading::PlatformGamesSignIn() {
  PlatformGames& games = *services().platformGames;
  const PlatformGamesConfig config;
  // A failed activation is only logged; the authentication below decides whether the sign-in goes
  // on.
  if (const auto activation = games.Activate(config); !activation.ok()) {
    Log::Error("Platform games activation failed: {}", activation.error());
  }

  // The pattern of the service calls here: a PendingCall stays in the coroutine's frame, its
  // completion goes to the service, and after Arrival either value() or error() is read, as ok()
  // tells.
  PendingCall<Done> authentication;
  games.Authenticate(authentication.completion());
  co_await authentication.Arrival();
  if (!authentication.ok()) {
    SignInErrorShow(kPlatformRefused);
    Log::Warning("Platform games sign-in refused: {}", authentication.error());
    co_return;
  }

  // Read only after a successful authentication. The game server takes this identity token and the
  // backend takes the server code instead, so an empty token matters only on the way to the game
  // server.
  const Credential token{CredentialKind::Google, games.IdToken()};
  if (!GameCommon::IS_GAME_SERVER) {
    co_await BackendGoogleSignIn(games.ServerAuthCode());
  } else if (token.secret.empty()) {
    Log::Error("Platform games gave no identity token");
    SignInErrorShow(kPlatformSignInFailed);
  } else {
    co_await GameServerSignIn(token);
  }
}

// Takes the credential by value, because the caller's object could be gone by the time a suspended
// coroutine resumes.
Task GameUILoading::GameServerSignIn(Credential credential) {
  // The reason goes to the log only. The player sees error.003 for a device credential and
  // error.002 for the others.
  const auto fail = [&](std::string_view reason) {
    Log::Warning("Sign-in failed: {}", reason);
    SignInErrorShow(credential.kind == CredentialKind::Device ? kGuestSignInFailed : kPlatformSignInFailed);
  };

  PendingCall<SessionPtr> authentication;
  gameManager->gameServerClient->Authenticate(credential, authentication.completion());
  co_await authentication.Arrival();
  if (!authentication.ok()) co_return fail(authentication.error());

  const SessionPtr session = authentication.value();
  // Stays in the game manager even if the login call below fails.
  gameManager->gameServerSession = session;
  // Stored only once the server has accepted the credential. A device sign-in needs no entry, as
  // SignIn takes that way only when the guest choice is already stored.
  if (credential.kind == CredentialKind::Google) LoginPlatformSet(kLoginGoogle);
  if (credential.kind == CredentialKind::Apple) LoginPlatformSet(kLoginApple);
  Log::Info("Signed in with user id {} and user name {}", session->userId, session->userName);

  LoginCallBegin(session->userName);
  PendingCall<std::string> login;
  gameManager->gameServerClient->Rpc(
      session, "login", LoginRequest(services().device->facts()).ToJson().dump(), login.completion());
  co_await login.Arrival();
  if (!login.ok()) co_return fail(login.error());

  Log::Info("login reply {}", login.value());
  const std::optional<LoginReply> reply = LoginReply::Parse(login.value());
  if (!reply) co_return fail("the login reply is no JSON object");
  co_await ReplyHandle(*reply);
}

Task GameUILoading::BackendDeviceSignIn() {
  PendingCall<std::string> player;
  services().backend->LoginWithDevice(services().device->facts(), player.completion());
  co_await player.Arrival();

  if (player.ok()) {
    co_await BackendLogin(player.value());
  } else if (player.error().empty()) {
    // An empty error text leaves nothing particular to show, so the general guest message is used.
    SignInErrorShow(kGuestSignInFailed);
  } else {
    ErrorShow(GameCommon::GetString("error"), BackendErrorText(player.error()));
  }
}

Task GameUILoading::BackendGoogleSignIn(std::string serverAuthCode) {
  PendingCall<std::string> player;
  services().backend->LoginWithGoogle(serverAuthCode, player.completion());
  co_await player.Arrival();
  if (!player.ok()) {
    Log::Warning("Sign-in failed: {}", player.error());
    co_return SignInErrorShow(kPlatformSignInFailed);
  }
  LoginPlatformSet(kLoginGoogle);
  co_await BackendLogin(player.value());
}

Task GameUILoading::BackendLogin(std::string playerIdentifier) {
  co_await YieldCache::WaitForSeconds(0.1f);
  const LoginRequest request(services().device->facts());
  Log::Info("SignIn success Platform {} version {}", request.applicationPlatform, request.version);

  LoginCallBegin(playerIdentifier);
  PendingCall<std::string> login;
  services().backend->CloudFunctionCall("login", request.ToJson().dump(), login.completion());
  co_await login.Arrival();

  // A call that failed and a reply that is no JSON object both end as an empty value, and so in
  // the same message.
  const std::optional<LoginReply> reply = login.ok() ? LoginReply::Parse(login.value()) : std::nullopt;
  if (!reply) {
    Log::Warning("SignIn fail");
    co_return SignInErrorShow(kBackendLoginFailed);
  }
  Log::Info("=== JSON Result Contents ===");
  for (const auto& [key, value] : reply->entries) Log::Info("Key: {}, Value: {}", key, value);
  co_await ReplyHandle(*reply);
}

void GameUILoading::LoginCallBegin(const std::string& playerIdentifier) {
  // Stored before the login call, so the label shows the identifier even when that call fails, and
  // the player can copy it.
  engine().preferences().SetString(kPrefPlayerId, playerIdentifier);
  PlayerIdUpdate();
  ProgressShow(kLoginCallShare, "loading.slider.data");
}

void GameUILoading::SignInErrorShow(std::string_view messageKey) {
  ErrorShow(GameCommon::GetString("error"), GameCommon::GetString(messageKey));
}

}  // namespace tb
