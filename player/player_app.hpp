// What the player's progress needs of the application around it.
#pragma once

#include <string>

#include "player/player_screens.hpp"
#include "services/game_server_client.hpp"

namespace tb {

class GameCharacterManager;
class GameStageManager;
class LobbyTables;
struct Services;

/// Implemented by `GameManager`. Nothing it returns is kept, so every entry into "loading" may replace it.
class PlayerApp {
 public:
  virtual ~PlayerApp() = default;

  virtual GameCharacterManager& characterManager() = 0;
  virtual GameStageManager& stageManager() = 0;
  virtual LobbyTables& lobbyTables() = 0;

  /// The lobby's screens, or null while there are none. They are asked for afresh at every redraw.
  virtual PlayerScreens* playerScreens() = 0;
  virtual bool IsInitDone() const = 0;
  virtual void LogEvent(const std::string& name) = 0;

  virtual Services& services() = 0;
  /// Null with the game-server switch off.
  virtual GameServerClient* serverClient() = 0;
  /// Null while nobody is signed in to the game server.
  virtual SessionPtr serverSession() = 0;
  virtual bool IsClientLoggedIn() const = 0;
  virtual void SignOut() = 0;

  /// The lobby's screens, or stand-ins that show nothing.
  PlayerScreens& screensOrNone() {
    static PlayerScreens none;
    PlayerScreens* screens = playerScreens();
    return screens ? *screens : none;
  }
};

}  // namespace tb
