// The settings: this device's switches and language, and the player's account. It opens over the lobby and
// over a paused battle, so nothing here waits in game time.
#pragma once

#include <string_view>

#include "lobby/lobby_component.hpp"

namespace tb {

class CanvasGroup;
class Text;

/// In the order of the localisation's languages.
enum class LanguageType { Zh, En, Jp, Ko };
constexpr auto EnumNames(LanguageType) { return Names("Zh", "En", "Jp", "Ko"); }

class GameUIPopupSettings : public Popup {
 public:
  static constexpr int DEBUG_COUNT_MAX = 5;
  static constexpr float DEBUG_COUNT_TIME = 2;

  static void Describe(Schema<GameUIPopupSettings>& schema);

  void Init(GameUIPopup& popupManager) override;
  void Show();
  void Hide() override;
  void SettingsClose() { CloseClick(); }

  // Switches and language.
  void SoundDisplayUpdate();
  void MusicDisplayUpdate();
  void PushDisplayUpdate();
  void LanguageButtonDisplayUpdate();
  void SoundClick();
  void MusicClick();
  void PushClick();
  void LanguageClick();
  void LanguageClose();
  void LanguageZhClick() { LanguageChoose(LanguageType::Zh); }
  void LanguageEnClick() { LanguageChoose(LanguageType::En); }
  void LanguageJpClick() { LanguageChoose(LanguageType::Jp); }
  void LanguageKoClick() { LanguageChoose(LanguageType::Ko); }

  // The small print.
  void VersionTextUpdate();
  void TermsLinkClick();
  void TermsPrivacyLinkClick();

  // The account (game_ui_popup_settings_account.cpp).
  void AccountGoogleUpdate();
  void AccountAppleUpdate();
  void AccountGoogleClick();
  void AccountAppleClick();
  void OtherSigninClick();
  void AccountDeleteClick();
  void AccountCopyClick();

  // For testers.
  /// Five quick taps open the tester's screen.
  void DebugButtonClick();
  /// That screen looks through the popup while its view button is held.
  void ViewPressStart();
  void ViewPressEnd();

 private:
  /// One setting's row: an icon and a toggle for each state.
  struct Switch {
    Switch() = default;
    explicit Switch(const Node& row);
    void Show(bool isOn) const;

    Handle<Node> iconOn, iconOff, toggleOn, toggleOff;
  };

  Services& services() const { return gameManager->services(); }
  void LanguageChoose(LanguageType language);

  bool IsApplePlatform() const;
  void AccountUpdate();
  Task GoogleLink();
  void GoogleLinkEnd(std::string_view messageKey);
  /// Forgets how the player signs in, so that the boot screen asks.
  static void SignInAgain();
  void SignOutAndLeave();

  Task DebugCountRun();

  Handle<Node> settings, languageButton, languagePopup, debug;
  Switch sound, music, push;
  Handle<Text> accountGoogle, accountApple, accountPlayerId, version;
  Handle<CanvasGroup> canvasGroup;
  Handle<Node> loginPlatform, googleButton, appleButton, otherSignin;

  int DebugCount = 0;
  float DebugCountTime = 0;
  TaskHandle debugCounting_;
};

}  // namespace tb
