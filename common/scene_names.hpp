// The game's two scenes.
#pragma once

namespace tb {

/// Start-up and sign-in.
inline constexpr const char* kLoadingScene = "loading";
/// Lobby and battle.
inline constexpr const char* kCoreScene = "core";

}  // namespace tb
