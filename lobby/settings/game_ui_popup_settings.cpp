/*
 * Shows and changes the settings kept on this device, and opens the account's actions. A switch
 * click writes the preference first and then redraws its row from it, so the display follows what
 * is stored. Opening the popup refreshes every row and text, while a change of language refreshes
 * the account and version texts. A hidden tap counter opens the tester's screen.
 */
#include "lobby/settings/game_ui_popup_settings.hpp"

#include "common/preference_keys.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/localization.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/core/version.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

/// A preference that is on exactly when it reads 1.
struct Setting {
  // Any value but 1 reads as off, so flipping a stored 0 or 2 writes 1.
  bool IsOn() const { return Engine::Current().preferences().GetInt(key, fallback) == 1; }
  void Flip() const { Engine::Current().preferences().SetInt(key, IsOn() ? 0 : 1); }

  std::string_view key;
  int fallback;
};

// The second value is used while nothing is stored: sound and music start on, push starts off.
constexpr Setting kSound{SoundManager::kSoundSetting, 1};
constexpr Setting kMusic{SoundManager::kMusicSetting, 1};
constexpr Setting kPush{kPrefPush, 0};

constexpr float kDebugCountStep = 0.1f;

}  // namespace

void GameUIPopupSettings::Describe(Schema<GameUIPopupSettings>& schema) {
  using Self = GameUIPopupSettings;
  schema.Field("settings", &Self::settings)
      .Field("languageButton", &Self::languageButton)
      .Field("languagePopup", &Self::languagePopup)
      .Field("accountPlayerId", &Self::accountPlayerId)
      .Field("version", &Self::version)
      .Field("debug", &Self::debug)
      .Handler("SettingsClose", &Self::SettingsClose)
      .Handler("SoundClick", &Self::SoundClick)
      .Handler("MusicClick", &Self::MusicClick)
      .Handler("PushClick", &Self::PushClick)
      .Handler("LanguageClick", &Self::LanguageClick)
      .Handler("LanguageClose", &Self::LanguageClose)
      .Handler("LanguageZhClick", &Self::LanguageZhClick)
      .Handler("LanguageEnClick", &Self::LanguageEnClick)
      .Handler("LanguageJpClick", &Self::LanguageJpClick)
      .Handler("LanguageKoClick", &Self::LanguageKoClick)
      .Handler("AccountGoogleClick", &Self::AccountGoogleClick)
      .Handler("AccountAppleClick", &Self::AccountAppleClick)
      .Handler("OtherSigninClick", &Self::OtherSigninClick)
      .Handler("AccountDeleteClick", &Self::AccountDeleteClick)
      .Handler("AccountCopyClick", &Self::AccountCopyClick)
      .Handler("TermsLinkClick", &Self::TermsLinkClick)
      .Handler("TermsPrivacyLinkClick", &Self::TermsPrivacyLinkClick)
      .Handler("DebugButtonClick", &Self::DebugButtonClick);
}

void GameUIPopupSettings::Init(GameUIPopup&) {
  canvasGroup = node().Get<CanvasGroup>();
  // The row's four nodes are looked up once here, and Show then only toggles them.
  sound = Switch(settings->At("sound"));
  music = Switch(settings->At("music"));
  push = Switch(settings->At("push"));
  loginPlatform = settings->At("loginPlatform");
  googleButton = loginPlatform->At("google");
  appleButton = loginPlatform->At("apple");
  accountGoogle = googleButton->At<Text>("Text_Ok");
  accountApple = appleButton->At<Text>("Text_Ok");
  otherSignin = settings->At("extra/other");

  // One sign-in button per platform, chosen by the same test that AccountUpdate uses to pick the
  // label it writes.
  appleButton->SetActive(IsApplePlatform());
  googleButton->SetActive(!IsApplePlatform());
  loginPlatform->SetActive(true);
  Hide();

  // These texts are put together in code, so they have to be built again when the language
  // changes.
  engine().localization().changed.Connect(*this, [this] {
    // A change can come before the game is ready. Nothing is lost by skipping it, as Show writes
    // both texts anyway.
    if (!gameManager->IsInitDone()) return;
    AccountUpdate();
    VersionTextUpdate();
  });
}

void GameUIPopupSettings::Show() {
  node().SetActive(true);
  settings->SetActive(true);
  // The popup opens on the settings themselves, with the language list closed.
  languagePopup->SetActive(false);
  // ViewPressStart may have left the popup transparent, so it is made visible again here.
  canvasGroup->alpha = 1;
  SoundDisplayUpdate();
  MusicDisplayUpdate();
  PushDisplayUpdate();
  LanguageButtonDisplayUpdate();
  AccountUpdate();
  accountPlayerId->SetText(engine().preferences().GetString(kPrefPlayerId));
  VersionTextUpdate();
  popups().HandHide();
  // Sets only whether the button is seen; DebugButtonClick checks the same flag itself.
  debug->SetActive(player().IsObrin);
}

void GameUIPopupSettings::Hide() {
  node().SetActive(false);
  settings->SetActive(false);
  languagePopup->SetActive(false);
}

// ---- Switches

GameUIPopupSettings::Switch::Switch(const Node& row)
    : iconOn(row.At("iconOn")),
      iconOff(row.At("iconOff")),
      toggleOn(row.At("toggleOn")),
      toggleOff(row.At("toggleOff")) {}

// Each state has its own icon and toggle, so exactly one pair is active at a time.
void GameUIPopupSettings::Switch::Show(bool isOn) const {
  iconOn->SetActive(isOn);
  toggleOn->SetActive(isOn);
  iconOff->SetActive(!isOn);
  toggleOff->SetActive(!isOn);
}

void GameUIPopupSettings::SoundDisplayUpdate() { sound.Show(kSound.IsOn()); }

void GameUIPopupSettings::MusicDisplayUpdate() { music.Show(kMusic.IsOn()); }

void GameUIPopupSettings::PushDisplayUpdate() { push.Show(kPush.IsOn()); }

void GameUIPopupSettings::SoundClick() {
  kSound.Flip();
  SoundDisplayUpdate();
  // Asked for after the flip, when the new setting is already stored.
  PlaySound(SoundEffect::Open);
}

void GameUIPopupSettings::MusicClick() {
  kMusic.Flip();
  MusicDisplayUpdate();
  // Flip only writes the preference, so the music is told to catch up with it.
  gameManager->sound().BgmUpdate();
  PlaySound(SoundEffect::Open);
}

void GameUIPopupSettings::PushClick() {
  kPush.Flip();
  PushDisplayUpdate();
  PlaySound(SoundEffect::Open);
  // Read after the flip, so this is the new state. Switching off cancels all reminders and stops
  // here; switching on asks for permission before the player's push setup is run again.
  if (!kPush.IsOn()) return services().reminders->CancelAll();
  NotificationPermissionAsk(*services().reminders, services().device->facts());
  player().PushInit();
  player().PushReset();
}

// ---- The language

void GameUIPopupSettings::LanguageButtonDisplayUpdate() {
  // The language number picks the child, so the button's children must stand in the order of
  // LanguageType and have names of their own. Japanese is 2 and shows the third child.
  languageButton->ShowOnlyChild(languageButton->child(gameManager->LanguageGet()).name);
}

void GameUIPopupSettings::LanguageClick() {
  PlaySound(SoundEffect::Open);
  languagePopup->SetActive(true);
}

void GameUIPopupSettings::LanguageClose() {
  PlaySound(SoundEffect::Close);
  languagePopup->SetActive(false);
}

void GameUIPopupSettings::LanguageChoose(LanguageType language) {
  PlaySound(SoundEffect::Open);
  // Set before the button is redrawn, because LanguageButtonDisplayUpdate reads the language back
  // from the manager.
  gameManager->LanguageSet(ToInt(language));
  languagePopup->SetActive(false);
  LanguageButtonDisplayUpdate();
}

// ---- The small print

void GameUIPopupSettings::VersionTextUpdate() {
  version->SetText(fmt::format("{} {}", GameCommon::GetString("common.version"), ApplicationVersion()));
}

void GameUIPopupSettings::TermsLinkClick() {
  services().device->OpenUrl(services().settings.TermsAddress(IsKoreanChosen()));
}

void GameUIPopupSettings::TermsPrivacyLinkClick() {
  services().device->OpenUrl(services().settings.PrivacyAddress(IsKoreanChosen()));
}

// ---- For testers

void GameUIPopupSettings::DebugButtonClick() {
  if (!player().IsObrin) return;
  Log::Info("DebugButtonClick {} {}", DebugCount, DebugCountTime);
  // On the manager: closing the popup must not leave a count standing.
  if (!debugCounting_.isRunning()) debugCounting_ = popups().StartTask(DebugCountRun());
  // Counted on every tap, while the first tap of a series also starts the timing task. Taps during
  // that task add to the same count.
  ++DebugCount;
}

// Gives the taps a window of about two seconds, checked every tenth of a second. The fifth tap
// ends the wait at the next check; otherwise time runs out after about twenty steps. The wait is
// in real time, so it also runs over a paused battle.
Task GameUIPopupSettings::DebugCountRun() {
  while (DebugCount < DEBUG_COUNT_MAX && DebugCountTime < DEBUG_COUNT_TIME) {
    co_await YieldCache::WaitForSecondsRealTime(kDebugCountStep);
    DebugCountTime += kDebugCountStep;
  }
  // The loop may have ended for lack of time, so the count is tested again.
  if (DebugCount >= DEBUG_COUNT_MAX) gameManager->DebugShow();
  // Both start from zero for the next series: four taps now and one later do not add up to five.
  DebugCount = 0;
  DebugCountTime = 0;
}

// Only the opacity changes. The popup stays active, so ViewPressEnd can bring it back as it was.
void GameUIPopupSettings::ViewPressStart() { canvasGroup->alpha = 0; }

void GameUIPopupSettings::ViewPressEnd() { canvasGroup->alpha = 1; }

}  // namespace tb
