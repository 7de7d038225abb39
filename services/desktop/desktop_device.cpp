/*
 * Carries out a phone's device calls with SDL and the engine. Opened addresses and copied texts
 * are noted first and reach the real desktop only when that is switched on.
 */
#include "services/desktop/desktop_device.hpp"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_misc.h>
#include <SDL_platform.h>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"

namespace tb {

// The platform and system level are whatever the caller wants to pose as, while osDescription
// names the system that is really running.
DesktopDevice::DesktopDevice(std::string identifier, PlatformKind platform, int osLevel, bool useDesktop)
    : facts_{.uniqueIdentifier = std::move(identifier),
             .platform = platform,
             .osLevel = osLevel,
             .osDescription = SDL_GetPlatform(),
             .model = "Desktop"},
      useDesktop_(useDesktop) {}

void DesktopDevice::OpenUrl(const std::string& address) {
  lastOpened_ = address;
  // A failure is only logged, and lastOpened still gives the address.
  if (useDesktop_ && SDL_OpenURL(address.c_str()) != 0)
    Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

void DesktopDevice::ClipboardSet(const std::string& text) {
  lastCopied_ = text;
  if (useDesktop_ && SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

void DesktopDevice::Quit() { Engine::Current().RequestQuit(); }

}  // namespace tb
