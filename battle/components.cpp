/*
 * Ties the component names used in the battle's templates to the classes that implement them. The
 * registry gets one entry per class, grouped into world, units, screen and panels. It has to be
 * filled before a template that uses one of these names is loaded.
 */
#include "battle/components.hpp"

#include "battle/panels/game_ui_core_ability.hpp"
#include "battle/panels/game_ui_core_ally.hpp"
#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_damage_meter.hpp"
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/panels/game_ui_core_item_detail.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/panels/game_ui_core_select_item.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/screen/game_ui_personality.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/damage_number.hpp"
#include "battle/units/enemy.hpp"
#include "battle/units/item.hpp"
#include "battle/world/camera_billboard.hpp"
#include "battle/world/camera_shake.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "engine/assets/schema.hpp"

namespace tb {

// A new component needs its header above and an entry here. The string is separate from the class
// name and the compiler does not compare them, so renaming a class leaves the templates valid as
// long as its string stays.
void RegisterBattleComponents(ComponentRegistry& registry) {
  registry.Add<GameWorld>("GameWorld");
  registry.Add<Tile>("Tile");
  registry.Add<CameraShake>("CameraShake");
  registry.Add<CameraBillboard>("CameraBillboard");

  registry.Add<Ally>("Ally");
  registry.Add<Item>("Item");
  registry.Add<Enemy>("Enemy");
  registry.Add<DamageNumber>("DamageNumber");

  registry.Add<GameUICore>("GameUICore");
  // Has no include of its own: the type comes in through one of the headers above.
  registry.Add<FloatingText>("FloatingText");
  registry.Add<GameUIPersonality>("GameUIPersonality");

  registry.Add<GameUICoreAbility>("GameUICoreAbility");
  registry.Add<GameUICoreSelect>("GameUICoreSelect");
  registry.Add<GameUICoreSelectItem>("GameUICoreSelectItem");
  registry.Add<GameUICoreChest>("GameUICoreChest");
  registry.Add<GameUICoreDamageMeter>("GameUICoreDamageMeter");
  registry.Add<GameUICoreHeroDetail>("GameUICoreHeroDetail");
  registry.Add<GameUICoreItemDetail>("GameUICoreItemDetail");
  registry.Add<GameUICoreAlly>("GameUICoreAlly");
  registry.Add<GameUICoreTutorial>("GameUICoreTutorial");
}

}  // namespace tb
