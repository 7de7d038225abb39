/*
 * Sets up the battlefield from the world node's named children and fills it with heroes, items and
 * shots from pools. Init has to come first, since it binds the pools and the tiles. To place a
 * hero or item, the code finds a free tile, reuses a switched-off copy of the template or makes
 * one, and hands it the tile number. A tile counts as free when no active piece reports its
 * number, so switching a piece off frees its tile. An item without a tile waits in extraItems
 * until ExtraItemFill lets it in.
 */
#include "battle/world/game_world.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_app.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/units/enemy.hpp"
#include "battle/units/item.hpp"
#include "battle/units/projectile.hpp"
#include "battle/world/tile.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_character.hpp"
#include "engine/assets/schema.hpp"
#include "engine/scene/path.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr std::string_view kItemTemplate = "_game/Item/Item";
/// The rim first, since it is nearer to the path.
constexpr std::array kBattleFillOrder{6, 3, 0, 1, 2, 5, 8, 7, 4};
constexpr int kFirstDeckTile = 3;
constexpr int kShotsPerDeckHero = 10;

std::string AllyTemplate(const GameCharacter& hero) { return fmt::format("_game/Ally/ally{}", hero.id); }

}  // namespace

void GameWorld::Describe(Schema<GameWorld>& schema) {
  schema.Field("gameoverFailEffect", &GameWorld::gameoverFailEffect)
      .Field("gameOverWinEffectList", &GameWorld::gameOverWinEffectList);
}

void GameWorld::Init(BattleApp& app) {
  gameManager = &app;
  gameCore = app.battleScreen();
  world = node();
  monsterPath = world->At<BezierPath>("monsterPath");
  pool = world->At("pool");
  poolAlly.Bind(pool->At("ally"));
  poolItem.Bind(pool->At("item"));
  poolEnemy.Bind(pool->At("enemy"));
  poolProjectile.Bind(pool->At("projectile"));
  poolEffect = pool->At("effect");
  backroundContainer = world->At("background");
  tiles = world->At("tiles");
  standby = world->At("standby");
  standbyTiles = standby->At("tilesStandby");

  // A second Init would otherwise append to the old list, and an index would no longer equal its
  // tile number.
  tiles_.clear();
  for (int n = 0; n < kTileCount; ++n) {
    // Standby tiles are numbered on from the battle tiles but are children of another node, so
    // tile kBattleTileCount is child 0 there.
    Tile& tile = (IsBattleTile(n) ? tiles->child(n) : standbyTiles->child(n - kBattleTileCount)).Get<Tile>();
    tile.Init(*this, n);
    tiles_.emplace_back(tile);
  }
}

void GameWorld::InitGame() {
  PoolPrepare();
  extraItems.clear();
  GameOverEffectsHide();
}

void GameWorld::PoolPrepare() {
  // Starting from nothing keeps shots of heroes who have left the deck from piling up. A deck of
  // three heroes then asks for 30 shots.
  poolProjectile.DestroyAll();
  for (const GameCharacter* hero : gameManager->player().HeroSlotGet()) {
    const std::string& shot = ShotTemplateOf(*hero);
    for (int i = 0; i < kShotsPerDeckHero; ++i) gameCore->ProjectilePrepare(shot);
  }
}

/// Only a copy of the hero's template can tell, so the answer is kept.
const std::string& GameWorld::ShotTemplateOf(const GameCharacter& hero) {
  // The index operator adds an empty string for a new id, and that emptiness marks a hero not
  // looked up yet. Map entries do not move, so the returned reference stays good as others are
  // added.
  std::string& shot = shotTemplates_[hero.id];
  if (shot.empty()) {
    // Placed under the pool's root and not through poolAlly, so the copy never counts as a hero.
    Node& copy = Instantiate(AllyTemplate(hero), *pool);
    shot = copy.Get<Ally>().projectilePrefab.path;
    // Destruction is not immediate, so the copy is switched off first.
    copy.SetActive(false);
    copy.Destroy();
  }
  return shot;
}

void GameWorld::PoolClear() {
  PoolPrepare();
  PoolDeactivateAll(poolEnemy.holder());
  // Nothing waits and nothing is dropped, or items would appear on the tiles that are being freed.
  extraItems.clear();
  // Active answers a copy of the list, so heroes can be switched off while it is walked.
  for (Ally* hero : poolAlly.Active()) {
    hero->allyInfo->ItemTakeAll();
    hero->Remove(nullptr, false);
  }
  for (Item* item : poolItem.Active()) item->Remove();
  PoolDeactivateAll(*poolEffect);
  GameOverEffectsHide();
}

void GameWorld::PoolClearHard() {
  poolEnemy.DestroyAll();
  poolAlly.DestroyAll();
  poolItem.DestroyAll();
  poolProjectile.DestroyAll();
  GameCommon::RemoveAllChildren(*poolEffect);
}

void GameWorld::PlaySceneDeckShow() {
  // The pools start over, or they would stay as large as the most crowded battle has ever made them.
  PoolClearHard();
  // Needed even after everything was destroyed: it makes the deck's shots again, empties the item
  // queue and hides the end effects.
  PoolClear();
  int tile = kFirstDeckTile;
  for (const GameCharacter* hero : gameManager->player().HeroSlotGet()) AllyCreate(*hero, tile++, 1);
  gameCore->AllyLookFront();
}

void GameWorld::AllyCreate(const GameCharacter& hero, int tilePosition, int stack) {
  if (tilePosition == kNoTile) tilePosition = TileStandbyFirstEmptyPositionGet(false);
  if (tilePosition == kNoTile) return;

  const std::string templatePath = AllyTemplate(hero);
  // The name holds the hero's id, so a reused copy belongs to the same hero and needs no second
  // Init.
  Ally* ally = poolAlly.FindFree(CloneName(templatePath));
  if (!ally) {
    ally = &poolAlly.Make(templatePath);
    ally->Init(*gameCore, hero);
  }
  ally->node().SetActive(true);
  ally->Create(tilePosition, stack);
}

void GameWorld::ItemCreate(const GameItem& item, int tilePosition) {
  if (tilePosition == kNoTile) tilePosition = TileStandbyFirstEmptyPositionGet(true);
  // Only the pointer is queued, so the item's data must outlive the wait.
  if (tilePosition == kNoTile) return extraItems.push_back(&item);

  Item* piece = poolItem.FindFree(CloneName(kItemTemplate));
  if (!piece) {
    piece = &poolItem.Make(kItemTemplate);
    piece->Init(*gameCore);
  }
  piece->Create(item, tilePosition);
}

void GameWorld::ExtraItemFill() {
  // Room is checked first because ItemCreate would otherwise put the item at the back of the queue
  // as well. One call lets in one item.
  if (extraItems.empty() || TileStandbyIsFull()) return;
  ItemCreate(*extraItems.front());
  extraItems.pop_front();
}

int GameWorld::TileStandbyFirstEmptyPositionGet(bool isItem) const {
  // Items never go to battle tiles. With a battleCount of 3 and two heroes in battle, a new hero
  // tries tile 6 first; with three there, he goes to standby.
  if (isItem || TileBattleIsFull()) {
    for (int n = kBattleTileCount; n < kTileCount; ++n) {
      if (!AllyItemGetByPosition(n)) return n;
    }
  } else {
    for (int n : kBattleFillOrder) {
      if (!AllyItemGetByPosition(n)) return n;
    }
  }
  return kNoTile;
}

// Full means that the allowance is used up, even if battle tiles are still empty.
bool GameWorld::TileBattleIsFull() const { return AllyCount(true) >= gameCore->battleCount; }

bool GameWorld::TileStandbyHasEmpty() const { return TileStandbyFirstEmptyPositionGet(true) != kNoTile; }

// A number outside the board throws.
Tile& GameWorld::TileGet(int tilePosition) const { return *tiles_.at(tilePosition); }

int GameWorld::AllyCount(bool battle) const {
  // Each hero's IsOnBattle is compared with the argument, so false counts those on standby.
  return static_cast<int>(std::ranges::count(poolAlly.Active(), battle,
                                             [](const Ally* hero) { return hero->allyInfo->IsOnBattle(); }));
}

Ally* GameWorld::AllyGetByID(int id) const {
  return poolAlly.Find([id](const Ally& hero) { return hero.allyInfo->id == id; });
}

Item* GameWorld::ItemGetByID(int id) const {
  return poolItem.Find([id](const Item& item) { return item.itemInfo.id == id; });
}

Ally* GameWorld::AllyGetByPosition(int tilePosition) const {
  return poolAlly.Find([=](const Ally& hero) { return hero.tile() == tilePosition; });
}

Piece* GameWorld::AllyItemGetByPosition(int tilePosition) const {
  if (Ally* hero = AllyGetByPosition(tilePosition)) return hero;
  return poolItem.Find([=](const Item& item) { return item.tile() == tilePosition; });
}

std::vector<Enemy*> GameWorld::EnemiesAlive() const {
  return poolEnemy.Where([](const Enemy& enemy) { return enemy.isAlive(); });
}

std::vector<Enemy*> GameWorld::EnemiesWithin(Vec3 center, float radius) const {
  return poolEnemy.Where([&](const Enemy& enemy) {
    // Height counts towards the distance, and an enemy exactly at the radius is included.
    return enemy.isAlive() && glm::distance(enemy.node().position(), center) <= radius;
  });
}

void GameWorld::AllyStopAttack() {
  for (Ally* hero : poolAlly.Active()) hero->StopAttack();
}

void GameWorld::AllyStartAttack() {
  for (Ally* hero : poolAlly.Active()) hero->Reset();
}

void GameWorld::GameOverFailEffectShow() {
  gameoverFailEffect->SetActive(true);
  EffectSoundPlay(*gameoverFailEffect);
}

void GameWorld::GameOverWinEffectShow() { gameOverWinEffectList->SetActive(true); }

void GameWorld::GameOverEffectsHide() {
  gameoverFailEffect->SetActive(false);
  gameOverWinEffectList->SetActive(false);
}

void GameWorld::EffectSoundPlay(const Node& effect) {
  AudioSource* sound = effect.TryGet<AudioSource>();
  if (sound && SoundManager::SoundIsOn()) sound->Play();
}

Ally* GameWorld::TutorialAllyGet(int index) const { return poolAlly.At(index); }

Item* GameWorld::TutorialItemGet(int index) const { return poolItem.At(index); }

Ally* GameWorld::TutorialAllyEquipGet() const {
  return poolAlly.Find([](const Ally& hero) { return hero.allyInfo->allyData->id == ToInt(Hero::Stacy); });
}

Ally* GameWorld::TutorialAllyDetailTarget() const {
  return poolAlly.Find([](const Ally& hero) { return !hero.allyInfo->items().empty(); });
}

// Emptying the list restarts the numbering: the next hero made is index 0 for TutorialAllyGet.
void GameWorld::TutorialPoolAllyHardClear() { poolAlly.DestroyAll(); }

void GameWorld::TutorialPoolItemHardClear() { poolItem.DestroyAll(); }

}  // namespace tb
