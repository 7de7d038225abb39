/*
 * Switches the tabs of a goal popup and draws its badge bar. Opening and tab taps both go through
 * TabSelect, which stores the index before DisplayUpdate so that TabsDraw can read it. Since the
 * index is kept, reopening returns to the last tab.
 */
#include "lobby/goals/goal_board.hpp"

#include "engine/assets/schema.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "lobby/goals/goal_chest.hpp"

namespace tb {

void GoalBoard::Describe(Schema<GoalBoard>& schema) {
  schema.Field("tabOn", &GoalBoard::tabOn)
      .Field("chestSlider", &GoalBoard::chestSlider)
      .Field("chestGroup", &GoalBoard::chestGroup)
      .Field("itemGroup", &GoalBoard::itemGroup)
      .Field("time", &GoalBoard::time)
      .Field("badgeCount", &GoalBoard::badgeCount)
      .Handler("ChestPopupHideAll", &GoalBoard::ChestPopupHideAll)
      .Handler("CloseClick", &GoalBoard::CloseClick);
}

void GoalBoard::Show() {
  node().SetActive(true);
  TabSelect(tabIndex);
}

void GoalBoard::ChestPopupHideAll() {
  for (Node& chest : chestGroup->children()) chest.Get<GoalChest>().HidePopup();
}

void GoalBoard::TabSelect(int index) {
  tabIndex = index;
  DisplayUpdate();
  // What can be claimed is sorted to the top.
  itemGroup->TryGetAbove<ScrollView>()->ScrollTo(0);
  TimerStart();
}

void GoalBoard::TabsDraw() {
  for (int i = 0; i < std::ssize(tabOn); ++i) tabOn[i]->SetActive(i == tabIndex);
}

// The casts keep the division from truncating: 15 badges of 60 fill a quarter of the bar.
// badgesMax must not be 0.
void GoalBoard::BadgesDraw(int badges, int badgesMax) {
  badgeCount->SetText(std::to_string(badges));
  chestSlider->SetValue(static_cast<float>(badges) / static_cast<float>(badgesMax));
}

}  // namespace tb
