// Which tutorials and announcements the player has been through.
#include "player/player_data_manager.hpp"

namespace tb {

// This flag stands apart from the steps in tutorialDoneMenu, and setting it marks none of them.
void PlayerDataManager::TutorialDone() { playerData.tutorialDone = true; }

bool PlayerDataManager::TutorialDoneMenuGet(TutorialDoneMenu step) const {
  return playerData.tutorialDoneMenu.at(step);
}

// Steps are only ever marked here, not cleared, so marking one twice does no harm.
void PlayerDataManager::TutorialDoneMenuSet(TutorialDoneMenu step) {
  playerData.tutorialDoneMenu.at(step) = true;
}

// Only the mark is set: no goods are granted here.
void PlayerDataManager::TutorialHeroRewardGive() { TutorialDoneMenuSet(TutorialDoneMenu::TutorialHero); }

bool PlayerDataManager::TutorialHeroRewardIsGot() const {
  return TutorialDoneMenuGet(TutorialDoneMenu::TutorialHero);
}

// StageIncrease reads this mark to decide whether a finished equipment tutorial moves the player
// on.
void PlayerDataManager::TutorialEquipmentRewardGive() {
  TutorialDoneMenuSet(TutorialDoneMenu::TutorialEquipment);
}

bool PlayerDataManager::TutorialEquipmentRewardIsGot() const {
  return TutorialDoneMenuGet(TutorialDoneMenu::TutorialEquipment);
}

}  // namespace tb
