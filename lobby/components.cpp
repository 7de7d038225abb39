/*
 * Ties each lobby component type to a string name in the registry, in a single function that does
 * nothing else. Each name repeats the spelling of its class, but the two are written separately
 * and the compiler does not compare them. A renamed class therefore keeps its old string until
 * that is changed by hand as well.
 */
#include "lobby/components.hpp"

#include "engine/assets/schema.hpp"
#include "lobby/bars/game_ui_bottom.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/goals/game_ui_popup_mail.hpp"
#include "lobby/goals/game_ui_popup_mission.hpp"
#include "lobby/goals/game_ui_popup_pass.hpp"
#include "lobby/goals/game_ui_popup_start_challenge.hpp"
#include "lobby/goals/roulette_reward.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/heroes/game_ui_hero_frame.hpp"
#include "lobby/heroes/game_ui_popup_hero_detail.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/play/game_ui_play_chest.hpp"
#include "lobby/play/game_ui_play_chest_scroll.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "lobby/popups/game_ui_popup_level_up.hpp"
#include "lobby/popups/game_ui_popup_rewards_detail.hpp"
#include "lobby/screen_shells.hpp"
#include "lobby/settings/game_ui_popup_account_delete.hpp"
#include "lobby/settings/game_ui_popup_settings.hpp"
#include "lobby/shop/game_ui_popup_chest.hpp"
#include "lobby/shop/game_ui_popup_chest_level.hpp"
#include "lobby/shop/game_ui_shop.hpp"

namespace tb {

// Abstract bases such as CountdownPopup have no entry, since no object can be made of them; the
// classes that derive from them are entered instead.
void RegisterLobbyComponents(ComponentRegistry& registry) {
  registry.Add<GameUIBottom>("GameUIBottom");
  registry.Add<GameUITop>("GameUITop");
  registry.Add<GameUIPopupMail>("GameUIPopupMail");
  // Rows need their own entry beside their popup: they are components on spawned nodes, from which
  // the mailbox fetches them with Get.
  registry.Add<GameUIPopupMailItem>("GameUIPopupMailItem");
  registry.Add<GameUIPopupMission>("GameUIPopupMission");
  // The mission popup fetches its chests and rows in the same way, from the children of its two
  // groups.
  registry.Add<GameUIPopupMissionChest>("GameUIPopupMissionChest");
  registry.Add<GameUIPopupMissionItem>("GameUIPopupMissionItem");
  registry.Add<GameUIPopupPass>("GameUIPopupPass");
  // A pass row sits on each cell that GameUIPopupPassScroll spawns, and the scroll is itself a
  // component that the popup holds as a field.
  registry.Add<GameUIPopupPassRow>("GameUIPopupPassRow");
  registry.Add<GameUIPopupPassScroll>("GameUIPopupPassScroll");
  registry.Add<GameUIPopupStartChallenge>("GameUIPopupStartChallenge");
  registry.Add<GameUIPopupStartChallengeChest>("GameUIPopupStartChallengeChest");
  registry.Add<GameUIPopupStartChallengeItem>("GameUIPopupStartChallengeItem");
  registry.Add<RouletteReward>("RouletteReward");
  registry.Add<GameUIHero>("GameUIHero");
  registry.Add<GameUIHeroFrame>("GameUIHeroFrame");
  registry.Add<GameUIPopupHeroDetail>("GameUIPopupHeroDetail");
  registry.Add<GameUIPlay>("GameUIPlay");
  registry.Add<GameUIPlayChest>("GameUIPlayChest");
  registry.Add<GameUIPlayChestScroll>("GameUIPlayChestScroll");
  registry.Add<GameUIPopup>("GameUIPopup");
  registry.Add<GameUIPopupConfirm>("GameUIPopupConfirm");
  registry.Add<GameUIPopupLevelUp>("GameUIPopupLevelUp");
  registry.Add<GameUIPopupRewardsDetail>("GameUIPopupRewardsDetail");
  registry.Add<GameUIContents>("GameUIContents");
  registry.Add<GameUIResearch>("GameUIResearch");
  registry.Add<GameUISelectSkill>("GameUISelectSkill");
  registry.Add<GameUIPopupAccountDelete>("GameUIPopupAccountDelete");
  registry.Add<GameUIPopupSettings>("GameUIPopupSettings");
  registry.Add<GameUIPopupChest>("GameUIPopupChest");
  registry.Add<GameUIPopupChestLevel>("GameUIPopupChestLevel");
  registry.Add<GameUIShop>("GameUIShop");
}

}  // namespace tb
