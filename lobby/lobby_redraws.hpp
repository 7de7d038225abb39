// Carries the redraws, red dots and overlays that the player's rules ask for to the lobby's screens.
#pragma once

#include "player/player_screens.hpp"

namespace tb {

class LobbyApp;

// LobbyApp creates one in its constructor, owns it and hands it out through playerScreens(). Each
// override draws at once on the screens and queues nothing.
class LobbyRedraws final : public PlayerScreens {
 public:
  // Runs while the LobbyApp is still being constructed, so it may only store the reference, not
  // call through it.
  explicit LobbyRedraws(LobbyApp& app) : gameManager(app) {}

  void TopDisplayUpdate() override;
  void PassButtonUpdate() override;
  void ShopOffersUpdate() override;
  void MissionDisplayUpdate() override;
  void PassResetDisplayUpdate() override;
  void StartChallengeDisplayUpdate() override;
  void StartChallengeHide() override;
  void MailShow() override;
  void MailDisplayUpdate() override;

  void MissionRedDotSet(bool lit) override;
  void StartChallengeRedDotSet(bool lit) override;
  void MailRedDotSet(bool lit) override;
  void RouletteRedDotSet(bool lit) override;
  void MissionTabRedDotSet(MissionType tab, bool lit) override;
  void StartChallengeTabRedDotSet(StartChallengeType tab, bool lit) override;

  void WaitingShow(WaitingFor reason) override;
  void WaitingHide(WaitingFor reason) override;
  void FailureShow(const std::string& title, const std::string& message, std::function<void()> confirm,
                   bool isFinal) override;

 private:
  // Not owned. The application owns this object, so the reference holds for its whole life.
  LobbyApp& gameManager;
};

}  // namespace tb
