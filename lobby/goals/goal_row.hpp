// One goal on a board: what to do, how far the player is, and the badges it pays.
#pragma once

#include <string>

#include "lobby/lobby_component.hpp"

namespace tb {

class CanvasGroup;
class Slider;
class Text;

class GoalRow : public LobbyComponent {
 public:
  static void Describe(Schema<GoalRow>& schema);

  virtual void RewardGetClick() = 0;

 protected:
  template <class Status>
  void StatusDraw(Status shown) {
    StatusDraw(static_cast<int>(shown), shown == Status::Got);
  }
  void GoalDraw(const std::string& name, int progress, int goal, int badges);

  /// The goal's place in the record's list.
  int index = 0;

 private:
  void StatusDraw(int position, bool done);

  Handle<Text> title, badgeCount, sliderText;
  Handle<Slider> slider;
  /// One child for each state, in the order of their values.
  Handle<Node> status;
  /// Fades once the reward is claimed.
  Handle<CanvasGroup> content_;
};

}  // namespace tb
