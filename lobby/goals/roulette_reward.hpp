// The wheel of fortune. A day's first spin costs nothing and later ones take an offer; after each it needs a
// rest.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/ease.hpp"
#include "lobby/goals/countdown_popup.hpp"

namespace tb {

class Button;
class Text;

class RouletteReward : public CountdownPopup {
 public:
  static void Describe(Schema<RouletteReward>& schema);

  void Init(GameUIPopup& popupManager) override;
  void Open();
  void Close() { CloseClick(); }
  void DisplayUpdate();
  void RefreshTimeUpdate();
  TimeSpan RefreshTimePassed() const;

  void StartSpin();
  void SpinRoulette();
  /// Pays as the wheel sets off, so that no save holds a spent spin without its prize. The player is told
  /// when the wheel stops.
  void GiveReward();
  /// The segment under the pointer when the wheel is turned by that many degrees, from 0 up to 360.
  static int SegmentAt(float angle, int segmentCount);

 private:
  /// All of it, since the day's refill may come while the popup is open.
  void TimeUpdate() override { DisplayUpdate(); }
  bool SpinIsFree() const;
  RewardsParam SegmentReward(int segment) const;

  /// Its first children are the segments.
  Handle<Node> roulette;
  Handle<Node> spinButton, spinButtonDisable, spinButtonFree, spinButtonAd;
  Handle<Text> spinButtonRefreshTime, remianCount;
  Handle<Button> closeButton;
  /// Rays along the wheel's up and the segments' borders, for a developer's eyes.
  std::vector<Handle<Node>> guideRays_;
  /// A label for each segment.
  std::vector<std::string> rewards;

  float spinDuration = 2;
  int numberOfFullRotations = 3;
  Ease rotationEase = Ease::InOutQuad;
  /// The ease alone decides the speed.
  float initialRotationSpeed = 1000;

  bool isSpinning = false;
  float targetAngle = 0;
  /// Where the wheel stands, or will when it has stopped: from 0 up to 360.
  float restAngle_ = 0;
  RewardsParam prize_;
};

}  // namespace tb
