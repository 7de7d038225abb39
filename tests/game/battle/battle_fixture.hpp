// A battle of the real game, with ways to set a scene in it.
#pragma once

#include "battle/abilities/game_ability_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/enemy.hpp"
#include "battle/units/item.hpp"
#include "battle/world/game_world.hpp"
#include "common/tables/game_character.hpp"
#include "common/tables/game_item_manager.hpp"
#include "engine/time.hpp"
#include "player/player_data_manager.hpp"
#include "tests/game/game_fixture.hpp"

namespace tb {

class BattleFixture : public GameFixture {
 protected:
  static constexpr float kHeroPower = 100;
  static constexpr float kEnemyHealth = 100'000;
  static constexpr float kEnemyCost = 0.05f;
  /// On the path's west side, beside tile 3.
  static constexpr float kBesideTheBoard = 15;

  /// Boots a player who has reached that stage and seen every lesson, and starts its battle.
  void Begin(int stage);
  /// The same with the waves held back: an empty field in wave 1, with every slot open and time running.
  void BeginQuiet(int stage = 6);

  /// Gives a hero round numbers, so that balancing the tables breaks no test: one shot a second, with
  /// `kHeroPower`, never critical, no skill.
  GameCharacter& Plain(Hero id);
  /// The same with one skill. `every` is its condition's value.
  GameCharacter& Skilled(Hero id, GameSkillType type, std::vector<float> values,
                         GameSkillCondition condition = GameSkillCondition::Always, float every = 0);
  /// Runs until it has landed.
  Ally& Place(const GameCharacter& hero, int tile, int stars = 1);
  const GameItem& ItemOf(std::string_view type, int level);
  Item& Place(const GameItem& item, int tile);
  Enemy& Spawn(float distance = kBesideTheBoard, float speed = 0, const GameEnemy* kind = nullptr);
  /// Picks an ability with these values.
  void Pick(AbilityCode code, std::vector<int> values);

  /// Drags, and runs until the pieces have come to rest.
  void DragTile(int from, int to);
  void Wait(float seconds) { driver().Wait(seconds); }
  Ally* HeroOn(int tile) { return world().AllyGetByPosition(tile); }
  const GameItem* ItemOn(int tile);
  static float DamageTo(const Enemy& enemy) { return enemy.enemyInfo.health - enemy.health; }

  GameUICore& core();
  GameWorld& world() { return *core().gameWorld; }
  GameAbilityManager& abilities();

  /// What `Spawn` makes by default.
  GameEnemy slime;
};

}  // namespace tb
