// What every screen, popup, row and card of the lobby builds on.
#pragma once

#include <string>
#include <string_view>

#include "common/game_common.hpp"
#include "common/sound_manager.hpp"
#include "engine/scene/node.hpp"
#include "lobby/lobby_app.hpp"
#include "player/player_data_manager.hpp"

namespace tb {

class LobbyComponent : public Component {
 public:
  bool IsBound() const { return gameManager != nullptr; }

 protected:
  /// Hands the application to this component and to every lobby component below it.
  void Bind(LobbyApp& app);
  /// A copy of a template, bound in the same way.
  Node& Spawn(std::string_view templatePath, Node& parent) const;

  PlayerDataManager& player() const { return gameManager->player(); }
  GameUIPopup& popups() const { return *gameManager->gameUIPopup; }
  void PlaySound(SoundEffect effect) const { gameManager->sound().EffectPlay(effect); }
  /// Grants a reward. Cards that name no hero go to a random one of their quality; the answer says which.
  RewardsParam Grant(RewardsParam reward, bool redrawTopBar = true) const;
  /// Pops in a reward that waits at scale 0, on real time. The answer is the wait until it is there.
  const Wait& RewardReveal(Node& slot) const;
  /// Says which stage unlocks something.
  static std::string UnlockText(int stage);

  LobbyApp* gameManager = nullptr;

 private:
  static void BindAll(Node& root, LobbyApp& app);
};

/// One of the popup manager's popups. Its node is active while it is open.
class Popup : public LobbyComponent {
 public:
  /// Once, when it is already bound to the application.
  virtual void Init(GameUIPopup& /*popupManager*/) { Hide(); }
  virtual void Hide() { node().SetActive(false); }
  bool IsActive() const { return node().activeSelf(); }
  /// The close button of a popup that opens without the manager's dim.
  void CloseClick();
};

}  // namespace tb
