/*
 * Fills the level-up popup from the player's current state and leads back to the lobby when it is
 * dismissed. Filling and showing are separate calls, so the values should be set before the popup
 * is shown.
 */
#include "lobby/popups/game_ui_popup_level_up.hpp"

#include "common/widgets/game_ui_rewards.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {

void GameUIPopupLevelUp::Describe(Schema<GameUIPopupLevelUp>& schema) {
  schema.Field("level", &GameUIPopupLevelUp::level)
      .Field("rewardList", &GameUIPopupLevelUp::rewardList)
      .Handler("ContinueClick", &GameUIPopupLevelUp::ContinueClick);
}

void GameUIPopupLevelUp::Set() {
  level->SetText(player().LevelDisplay());
  // The list needs three children with a rewards widget each, in this order.
  rewardList->child(0).Get<GameUIRewards>().Set({Rewards::Energy, player().EnergyMax()});
  rewardList->child(1).Get<GameUIRewards>().Set({Rewards::Gold, player().LevelUpGold()});
  rewardList->child(2).Get<GameUIRewards>().Set({Rewards::Gem, player().LevelUpGem()});
}

void GameUIPopupLevelUp::ContinueClick() {
  popups().Hide();
  gameManager->LobbyShow();
}

}  // namespace tb
