// The battlefield: the enemies' path, the tiles, and the pools that hold everything that stands or flies on
// it. Behind the lobby it shows the player's deck.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/world/pool.hpp"
#include "battle/world/tile_numbers.hpp"

namespace tb {

class Ally;
class BattleApp;
class BezierPath;
class Enemy;
class GameUICore;
class Item;
class Piece;
class Projectile;
class Tile;
struct GameCharacter;
struct GameItem;

/// Rings and auras are drawn standing, and laid on the ground with this.
inline Quat LyingFlat() { return FromEuler({-90, 0, 0}); }

class GameWorld : public Component {
 public:
  static void Describe(Schema<GameWorld>& schema);

  void Init(BattleApp& app);
  /// At each battle start.
  void InitGame();
  /// Makes the shots of the deck's heroes in advance.
  void PoolPrepare();
  /// Clears the field.
  void PoolClear();
  void PoolClearHard();
  void PlaySceneDeckShow();

  /// `kNoTile` stands for the next free one. Without a free tile no hero comes.
  void AllyCreate(const GameCharacter& hero, int tilePosition, int stack);
  /// When standby is full, it queues in `extraItems`.
  void ItemCreate(const GameItem& item, int tilePosition = kNoTile);
  /// Lets the first waiting item in, if there is room.
  void ExtraItemFill();

  // Tiles. They keep no record of who stands on them: the pieces do.

  /// Heroes fill the open battle slots first. `kNoTile` when there is no room.
  int TileStandbyFirstEmptyPositionGet(bool isItem) const;
  bool TileBattleIsFull() const;
  bool TileStandbyHasEmpty() const;
  bool TileStandbyIsFull() const { return !TileStandbyHasEmpty(); }
  bool TileAllIsFull() const { return TileBattleIsFull() && TileStandbyIsFull(); }
  Tile& TileGet(int tilePosition) const;
  static bool TileIsBattle(int tilePosition) { return IsBattleTile(tilePosition); }

  // Look-ups among what is on the field; null when nothing matches.

  int AllyCount(bool battle) const;
  Ally* AllyGetByID(int id) const;
  Item* ItemGetByID(int id) const;
  Ally* AllyGetByPosition(int tilePosition) const;
  Piece* AllyItemGetByPosition(int tilePosition) const;
  /// In pool order.
  std::vector<Enemy*> EnemiesAlive() const;
  std::vector<Enemy*> EnemiesWithin(Vec3 center, float radius) const;

  void AllyStopAttack();
  void AllyStartAttack();
  void GameOverFailEffectShow();
  void GameOverWinEffectShow();
  /// Plays the effect's own sound, if it has one and sound is on.
  static void EffectSoundPlay(const Node& effect);

  // The tutorial names heroes and items by the order of their making, on the field or not.

  Ally* TutorialAllyGet(int index) const;
  Item* TutorialItemGet(int index) const;
  Ally* TutorialAllyEquipGet() const;
  Ally* TutorialAllyDetailTarget() const;
  void TutorialPoolAllyHardClear();
  void TutorialPoolItemHardClear();

  BattleApp* gameManager = nullptr;
  Handle<GameUICore> gameCore;
  Handle<BezierPath> monsterPath;
  Handle<Node> world, pool, poolEffect, tiles, standby, standbyTiles, backroundContainer;
  UnitPool<Ally> poolAlly;
  UnitPool<Item> poolItem;
  UnitPool<Enemy> poolEnemy;
  UnitPool<Projectile> poolProjectile;
  std::deque<const GameItem*> extraItems;
  Handle<Node> gameoverFailEffect, gameOverWinEffectList;

 private:
  const std::string& ShotTemplateOf(const GameCharacter& hero);
  void GameOverEffectsHide();

  std::vector<Handle<Tile>> tiles_;
  /// By hero id.
  std::map<int, std::string> shotTemplates_;
};

}  // namespace tb
