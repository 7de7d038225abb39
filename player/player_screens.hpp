// What the player's progress asks the lobby to show.
#pragma once

#include <functional>
#include <string>

#include "common/game_enums.hpp"

namespace tb {

/// What the waiting overlay is up for.
/// Link is the last: the popup manager counts on it.
enum class WaitingFor { Save, Time, Link };

/// The lobby overrides these. The class as it stands is what the rules talk to while no screen exists.
class PlayerScreens {
 public:
  virtual ~PlayerScreens() = default;

  // Redraws. A popup that is closed ignores them.
  virtual void TopDisplayUpdate() {}
  virtual void PassButtonUpdate() {}
  /// The shop's free gem and gold offers.
  virtual void ShopOffersUpdate() {}
  virtual void MissionDisplayUpdate() {}
  /// The pass popup, for a season that has just begun.
  virtual void PassResetDisplayUpdate() {}
  virtual void StartChallengeDisplayUpdate() {}
  /// The challenge is over for good: its button and its popup go.
  virtual void StartChallengeHide() {}
  /// The mail popup, after a claim.
  virtual void MailShow() {}
  /// Only an open mailbox: its rows name their mails by position.
  virtual void MailDisplayUpdate() {}

  // Red dots on the play screen's buttons.
  virtual void MissionRedDotSet(bool /*lit*/) {}
  virtual void StartChallengeRedDotSet(bool /*lit*/) {}
  /// The mail button, and the more-menu button that hides it.
  virtual void MailRedDotSet(bool /*lit*/) {}
  virtual void RouletteRedDotSet(bool /*lit*/) {}

  // Red dots on the popups' tabs.
  virtual void MissionTabRedDotSet(MissionType /*tab*/, bool /*lit*/) {}
  virtual void StartChallengeTabRedDotSet(StartChallengeType /*tab*/, bool /*lit*/) {}

  // Overlays.
  /// The waiting overlay stays up while anything still holds it.
  virtual void WaitingShow(WaitingFor /*reason*/) {}
  virtual void WaitingHide(WaitingFor /*reason*/) {}
  /// The dialog of a failed exchange, with the default button text and no close button. It comes in front of
  /// whatever covers the screen and leaves it there: a move that is under way keeps its guard until it has
  /// ended or has called itself off. The texts are already localised. A final one cannot be waved away with
  /// the back key: playing on would be in vain.
  virtual void FailureShow(const std::string& /*title*/, const std::string& /*message*/,
                           std::function<void()> /*confirm*/, bool /*isFinal*/) {}
};

}  // namespace tb
