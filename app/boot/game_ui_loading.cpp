/*
 * Runs the boot screen's widgets and the steps between them. Init leads through consent to
 * LoginPlatformCheck, which either waits for a choice or a tap, or goes straight to SceneLoad.
 * SceneLoad starts the background load, which signs in when enough of it is done; after an error
 * it can be called again, and `isLoaded` then takes it directly to the sign-in. `operation` holds
 * the scene back until PlayerDataLoadComplete has it released. The preferences carry the consent
 * and the player's identifier from one run to the next.
 */
#include "app/boot/game_ui_loading.hpp"

#include <algorithm>
#include <cmath>

#include "app/game_manager.hpp"
#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "common/scene_names.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/version.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

/// The share of the bar that loading "core" fills.
constexpr float kSceneShare = 0.5f;
/// How much of "core" must be loaded before the sign-in begins.
constexpr float kSignInRatio = 0.9f;

}  // namespace

// The strings are entries of their own: renaming a member does not rename its entry. Run-time
// state such as `operation` and `isLoaded` is not listed.
void GameUILoading::Describe(Schema<GameUILoading>& schema) {
  using Self = GameUILoading;
  schema.Field("tapToContinue", &Self::tapToContinue)
      .Field("background", &Self::background)
      .Field("popupTerms", &Self::popupTerms)
      .Field("agreeTermsToggle", &Self::agreeTermsToggle)
      .Field("agreePrivacyToggle", &Self::agreePrivacyToggle)
      .Field("agreePushToggle", &Self::agreePushToggle)
      .Field("agreeStartButton", &Self::agreeStartButton)
      .Field("loginPlatform", &Self::loginPlatform)
      .Field("slider", &Self::slider)
      .Field("sliderText", &Self::sliderText)
      .Field("version", &Self::version)
      .Field("playerId", &Self::playerId)
      .Field("playerIdText", &Self::playerIdText)
      .Field("popupMessage", &Self::popupMessage)
      .Field("popupMessageTitle", &Self::popupMessageTitle)
      .Field("popupMessageInfo", &Self::popupMessageInfo)
      .Field("popupMessageButton", &Self::popupMessageButton)
      .Field("popupMessageLink", &Self::popupMessageLink)
      .Field("pending", &Self::pending)
      .Handler("TermsAcceptAllClick", &Self::TermsAcceptAllClick)
      .Handler("TermsAcceptClick", &Self::TermsAcceptClick)
      .Handler("AgreeToggleChanged", &Self::AgreeToggleChanged)
      .Handler("TermsLinkClick", &Self::TermsLinkClick)
      .Handler("TermsPrivacyLinkClick", &Self::TermsPrivacyLinkClick)
      .Handler("LoginPlatformGoogleClick", &Self::LoginPlatformGoogleClick)
      .Handler("LoginPlatformGuestClick", &Self::LoginPlatformGuestClick)
      .Handler("BackgroundClick", &Self::BackgroundClick)
      .Handler("MessagePopupHide", &Self::MessagePopupHide)
      .Handler("LinkClick", &Self::LinkClick)
      .Handler("PlayerIdClick", &Self::PlayerIdClick);
}

Services& GameUILoading::services() const { return gameManager->services(); }

void GameUILoading::Init(GameManager& manager) {
  if (std::exchange(IsInit, true)) return;
  gameManager = manager;
  Log::Info("GameUILoading Init");
  gameManager->LogEvent("Loading_0_Init");

  TapToContinueSet(false);
  for (const Handle<Node>& part : {pending, popupTerms, popupMessage, loginPlatform}) part->SetActive(false);
  slider->node().SetActive(false);
  version->SetText(fmt::format("{} {}", GameCommon::GetString("common.version"), ApplicationVersion()));
  PlayerIdUpdate();

  // Any text in this preference counts as consent; the date itself is not read here.
  if (!engine().preferences().GetString(kPrefTermsAcceptDate).empty()) return LoginPlatformCheck();
  popupTerms->SetActive(true);
  // Sets the start button from the state the toggles have now, before anyone has touched them.
  AgreeToggleChanged();
  gameManager->LogEvent("Loading_1_Init_Terms");
}

// Terms.

void GameUILoading::AgreeToggleChanged() {
  // Only the terms and the privacy policy are required. The push toggle is left out, so it can
  // stay off.
  agreeStartButton->SetInteractable(agreeTermsToggle->isOn() && agreePrivacyToggle->isOn());
}

void GameUILoading::TermsAcceptAllClick() {
  // The toggles are set first, because TermsAccept reads the push toggle.
  for (const Handle<Toggle>& toggle : {agreeTermsToggle, agreePrivacyToggle, agreePushToggle})
    toggle->SetOn(true);
  TermsAccept();
  gameManager->LogEvent("Loading_2_TermsAccept_All");
}

void GameUILoading::TermsAcceptClick() {
  TermsAccept();
  gameManager->LogEvent("Loading_2_TermsAccept_Part");
}

void GameUILoading::TermsAccept() {
  Preferences& preferences = engine().preferences();
  const std::string now = ToPlainText(services().clock->LocalNow());
  popupTerms->SetActive(false);
  preferences.SetString(kPrefTermsAcceptDate, now);
  LoginPlatformCheck();

  // 1 or 0 is stored either way, but the date and the question for permission follow only for 1.
  preferences.SetInt(kPrefPush, agreePushToggle->isOn() ? 1 : 0);
  if (!agreePushToggle->isOn()) return;
  preferences.SetString(kPrefPushDate, now);
  NotificationPermissionAsk(*services().reminders, services().device->facts());
}

void GameUILoading::TermsLinkClick() {
  services().device->OpenUrl(services().settings.TermsAddress(IsKoreanChosen()));
}

void GameUILoading::TermsPrivacyLinkClick() {
  services().device->OpenUrl(services().settings.PrivacyAddress(IsKoreanChosen()));
}

// The way to sign in.

void GameUILoading::LoginPlatformCheck() {
  Preferences& preferences = engine().preferences();
  if (GameCommon::TEST_TEMP_LOGIN_CHECK) {
    LoginPlatformShow();
  } else if (!preferences.GetString(kPrefServerSaveFail).empty()) {
    // The mark is cleared as soon as it is seen, so it makes the player wait for a tap only once.
    preferences.SetString(kPrefServerSaveFail, "");
    TapToContinueSet(true);
  } else if (LoginPlatformGet() != kLoginNone) {
    SceneLoad();
  } else {
    LoginPlatformShow();
  }
}

void GameUILoading::TapToContinueSet(bool waiting) {
  tapToContinue->SetActive(waiting);
  background->SetInteractable(waiting);
}

void GameUILoading::BackgroundClick() {
  // Makes the background inert first, so that a second tap does not start a second load.
  TapToContinueSet(false);
  SceneLoad();
}

void GameUILoading::LoginPlatformShow() {
  const bool isIPhone = services().device->facts().platform == PlatformKind::IPhone;
  // The bar gives way to the choice; SceneLoad shows it again.
  slider->node().SetActive(false);
  loginPlatform->SetActive(true);
  loginPlatform->At("google").SetActive(!isIPhone);
  loginPlatform->At("apple").SetActive(isIPhone);
}

void GameUILoading::LoginPlatformGoogleClick() { LoginPlatformChoose(kLoginGoogle); }

void GameUILoading::LoginPlatformGuestClick() { LoginPlatformChoose(kLoginGuest); }

void GameUILoading::LoginPlatformChoose(std::string_view platform) {
  // Stored before SceneLoad, because SignIn reads the platform back instead of being given it.
  LoginPlatformSet(platform);
  loginPlatform->SetActive(false);
  SceneLoad();
}

// Progress.

void GameUILoading::SceneLoad() {
  Log::Info("SceneLoad()");
  slider->node().SetActive(true);
  // True on a retry after an error: "core" is still held in the background, so the bar starts at
  // 50% and the load is not repeated.
  if (isLoaded) {
    ProgressShow(kSceneShare, "loading.slider.signIn");
    SignIn();
  } else {
    ProgressShow(0, "loading.slider.resource");
    StartTask(CoreLoad());
  }
}

Task GameUILoading::CoreLoad() {
  co_await YieldCache::WaitForSeconds(0.1f);
  operation = engine().scenes().LoadInBackground(kCoreScene);
  // Holds the scene back, since it must not take over before the tables and the record are in
  // place. CoreActivate lifts this.
  operation->allowActivation = false;

  while (true) {
    // Progress is measured against kHeldProgress, which counts as 1. At a ratio of 0.9 the loop
    // ends and the bar stands at 0.9 * 0.5, or 45%; what is left of the load goes on during the
    // sign-in.
    const float ratio = std::clamp(operation->progress / tb::SceneLoad::kHeldProgress, 0.f, 1.f);
    isLoaded = ratio >= kSignInRatio;
    ProgressShow(ratio * kSceneShare, isLoaded ? "loading.slider.signIn" : "loading.slider.resource");
    if (isLoaded) break;
    co_await Wait::NextFrame();
  }
  SignIn();
}

void GameUILoading::PlayerDataLoadComplete() {
  ProgressShow(1, "loading.slider.complete");
  gameManager->LogEvent("Loading_3_LoginSuccess");
  StartTask(CoreActivate());
}

// CoreLoad must have set `operation` by now. The full bar stays for 0.2 seconds before the scene
// may take over.
Task GameUILoading::CoreActivate() {
  co_await YieldCache::WaitForSeconds(0.2f);
  operation->allowActivation = true;
}

void GameUILoading::ProgressShow(float share, std::string_view captionKey) {
  // Tenths of a percent; a tie rounds to even.
  const double percent = std::nearbyint(share * 1000.0) / 10;
  slider->SetValue(share);
  // A share of 0.0625 is 62.5 tenths, rounds to 62 and reads "6.2%". The format {:g} drops a zero
  // fraction, so 0.5 reads "50%".
  sliderText->SetText(fmt::format("{}...{:g}%", GameCommon::GetString(captionKey), percent));
}

// The account label.

void GameUILoading::PlayerIdUpdate() {
  const std::string identifier = engine().preferences().GetString(kPrefPlayerId);
  playerId->SetActive(!identifier.empty());
  playerIdText->SetText(identifier);
}

void GameUILoading::PlayerIdClick() {
  const std::string identifier = engine().preferences().GetString(kPrefPlayerId);
  if (identifier.empty()) return;
  services().device->ClipboardSet(identifier);
  MessagePopupShow("Info", GameCommon::GetString("common.clipboard"));
}

// Messages.

void GameUILoading::MessagePopupShow(const std::string& title, const std::string& info,
                                     const std::string& buttonText, std::function<void()> callback,
                                     bool link) {
  popupMessage->SetActive(true);
  popupMessageTitle->SetText(title);
  popupMessageInfo->SetText(info);
  popupMessageButton->SetText(buttonText.empty() ? GameCommon::GetString("common.button.confirm")
                                                 : buttonText);
  popupMessageLink->SetActive(link);
  // Replaced even when none is given, so a new message does not run the callback of the one
  // before.
  messagePopupCallback = std::move(callback);
}

void GameUILoading::MessagePopupHide() {
  popupMessage->SetActive(false);
  // The member is emptied before the call, so a callback that opens another popup keeps the
  // callback it sets there.
  if (const auto callback = std::exchange(messagePopupCallback, {})) callback();
}

void GameUILoading::LinkClick() { services().device->OpenUrl(services().settings.StoreAddress()); }

// Leaves the player at the choice of platform with the message shown. Choosing again goes through
// SceneLoad, and that is the retry.
void GameUILoading::ErrorShow(const std::string& title, const std::string& message) {
  if (!PlayerIsGuest()) gameManager->SignOut();
  LoginPlatformShow();
  MessagePopupShow(title, message);
  gameManager->LogEvent(message);
}

}  // namespace tb
