// The keys of the shared preferences, and the words they hold.
#pragma once

#include <string>
#include <string_view>

namespace tb {

/// How the player signs in. Absent counts as a guest; empty makes the boot screen ask.
inline constexpr std::string_view kPrefLoginPlatform = "LoginPlatform";
inline constexpr std::string_view kLoginGuest = "Guest";
inline constexpr std::string_view kLoginGoogle = "Google";
inline constexpr std::string_view kLoginApple = "Apple";
inline constexpr std::string_view kLoginNone = "";

std::string LoginPlatformGet();
void LoginPlatformSet(std::string_view platform);
bool PlayerIsGuest();

/// The account identifier shown to the player.
inline constexpr std::string_view kPrefPlayerId = "PlayerId";
/// Not empty when a server failure sent the player back to the boot screen.
inline constexpr std::string_view kPrefServerSaveFail = "ServerSaveFail";
/// 1 while the noon reminders are on.
inline constexpr std::string_view kPrefPush = "Setting.Push";
/// Local dates: when the reminders were switched on, and when the terms were accepted.
inline constexpr std::string_view kPrefPushDate = "Setting.Push.Date";
inline constexpr std::string_view kPrefTermsAcceptDate = "TermsAcceptDate";

/// An index into the list of languages.
inline constexpr std::string_view kPrefLanguage = "Setting.Language";
/// Whether the maker's web pages are to be opened in Korean.
bool IsKoreanChosen();

}  // namespace tb
