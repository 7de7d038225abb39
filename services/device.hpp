// The phone the game runs on: what it is, and the few things the game asks of its operating system.
#pragma once

#include <string>

namespace tb {

/// The desktop plays the part of an Android phone. The editors are a developer's machine, where everyone is a
/// tester.
enum class PlatformKind { Android, IPhone, Editor, MacEditor };

/// The name the servers know a platform by.
std::string PlatformName(PlatformKind platform);

constexpr bool IsEditor(PlatformKind platform) {
  return platform == PlatformKind::Editor || platform == PlatformKind::MacEditor;
}

/// Whether the account buttons are Apple's rather than those of the platform games account.
constexpr bool IsApple(PlatformKind platform) {
  return platform == PlatformKind::IPhone || platform == PlatformKind::MacEditor;
}

struct DeviceFacts {
  /// Random, and all that a guest signs in with: treat it as a password and never log it.
  std::string uniqueIdentifier;
  PlatformKind platform = PlatformKind::Android;
  int osLevel = 34;
  std::string osDescription;
  std::string model;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& facts() const = 0;
  /// Opens a web page or a store page outside the game.
  virtual void OpenUrl(const std::string& address) = 0;
  virtual void ClipboardSet(const std::string& text) = 0;
  /// Asks for an orderly end of the application after this frame.
  virtual void Quit() = 0;
};

}  // namespace tb
