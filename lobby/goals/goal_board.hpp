// What the missions and the start challenge both are: tabs of goals that pay badges, under a strip of chests
// that the badges open.
#pragma once

#include <vector>

#include "lobby/goals/countdown_popup.hpp"

namespace tb {

class Slider;
class Text;

class GoalBoard : public CountdownPopup {
 public:
  static void Describe(Schema<GoalBoard>& schema);

  virtual void Show();
  /// Does nothing while the popup is closed.
  virtual void DisplayUpdate() = 0;
  /// Closes the chests' previews.
  void ChestPopupHideAll();

 protected:
  void TabSelect(int index);
  void TabsDraw();
  Node& Tab(int index) const { return *tabOn.at(index)->parent(); }
  /// The count, and the bar that is full at `badgesMax`.
  void BadgesDraw(int badges, int badgesMax);

  /// The highlight inside each tab.
  std::vector<Handle<Node>> tabOn;
  Handle<Slider> chestSlider;
  Handle<Node> chestGroup, itemGroup;
  Handle<Text> time, badgeCount;
  int tabIndex = 0;
};

}  // namespace tb
