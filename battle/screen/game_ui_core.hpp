// The battle screen, which also runs the battle. Each section below has a file of its own in this folder.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/screen/currency_counter.hpp"
#include "battle/screen/result_panel.hpp"
#include "battle/world/tile_numbers.hpp"
#include "common/tables/stage_info.hpp"
#include "engine/assets/templates.hpp"

namespace tb {

class Ally;
class AllyInfo;
class BattleApp;
class BezierPath;
class Enemy;
class GameUICoreAbility;
class GameUICoreChest;
class GameUICoreDamageMeter;
class GameUICoreHeroDetail;
class GameUICoreItemDetail;
class GameUICoreSelect;
class GameUICoreTutorial;
class GameWorld;
class Item;
class Piece;
class PlayerDataManager;
class Projectile;
class Tile;
enum class SoundEffect;
struct ItemInfo;

/// `Play` includes the countdown before a wave; `WaveClear` is the pause after a boss. `End` is final.
enum class Status { Ready, Play, WaveClear, End };
constexpr auto EnumNames(Status) { return Names("Ready", "Play", "WaveClear", "End"); }

class GameUICore : public Component {
 public:
  static constexpr float HP_START = 1000;
  static constexpr int FAIL_ENEMY_COUNT = 50;

  // ---- The screen itself (game_ui_core.cpp)

  static void Describe(Schema<GameUICore>& schema);
  /// Once, after the world's `Init`.
  void Init(BattleApp& app);
  void Show();
  /// Only switches the screen off; the world stays behind the lobby.
  void Hide();
  bool IsShow() const { return node().activeSelf(); }
  void Update() override { TouchControl(); }
  void SoundPlay(SoundEffect effect) const;
  void MerchantClick();
  /// Hides the hero and item detail panels.
  void DetailHide();
  /// The ability, merchant or chest panel is up.
  bool IsPanelShown() const;

  // ---- Landscape, light and camera, in battle and behind the lobby (scenery.cpp)

  void InsideMode();
  void OutsideMode();
  /// Shows the selected stage, with an empty field.
  void BackgroundSet();
  void LightChange();
  /// From dawn at 0 to night at 1.
  void ChangeColor(float value);
  /// Fits the camera and the standby rows to the screen's shape.
  void CameraWait();
  void AllyLookFront();

  // ---- Waves (flow.cpp)

  /// Starts a battle on the selected stage.
  void InitGame();
  Task WaveReadySelect();
  void WaveReadySelectRun();
  void StartNowClick();
  void WaveReady();
  void WaveStart();
  /// The tutorial's way to start a wave at once.
  void StartClick();
  Task WaveEnemyCreate();
  bool WaveEnemyAllCreated() const { return waveEnemyCreateCost >= 1; }
  bool IsFinalWave();
  bool IsMerchantLocked() const;
  Task BossKill();

  // ---- Kills, currencies and the base (economy.cpp)

  void EnemyDead(const EnemyInfo& enemyInfo, Vec3 screenPosition);
  /// `damage` is negative.
  void EnemyAttack(float damage);
  int EnemyCount() const;
  void hpUpdate(float change);
  void RubyUpdate(int change, bool updateButtons, bool important);
  /// False, and no change, when there is too little.
  bool RubyUse(int amount);
  void EmeraldUpdate(int change, bool important);
  bool EmeraldUse(int amount);
  void EmeraldTextShow(Vec3 position, int change, bool important);

  // ---- The end (game_over.cpp)

  void GameOver(bool failed);
  Task GameOverExplosion();
  Task GameOverRun();
  void GameOverSuccessClaimClick();
  void GameOverSuccessClaimAdsClick();
  void GameOverFailCloseClick();
  void GameOverFailReviveAdsClick();
  void GameOverFailReviveGemClick();
  void SnapShotSetEmpty();
  /// A battle is never resumed, so there is nothing to keep.
  void SnapShotSave() {}

  // ---- Displays (display.cpp)

  void WaveDisplayUpdate();
  void EnemyCountUpdate(bool isReset);
  /// The countdown's number.
  void TextUpdate();
  void UpgradeButtonUpdate();
  int UpgradeRubyGet(int slot) const;
  void MessageShow(const std::string& message);

  // ---- Pools and effects (pools.cpp). What a getter answers is switched on.

  void PoolClear();
  Node& TextGet(std::string_view name);
  Node& DamageTextGet();
  Node& EnemyHealthGet();
  Enemy& EnemyGet(const EnemyInfo& enemyInfo);
  Projectile& ProjectileGet(std::string_view templatePath);
  /// A new one, left switched off.
  Projectile& ProjectilePrepare(std::string_view templatePath);
  Node& EffectGet(const TemplateRef& effect);
  Node& EffectGet(std::string_view name);
  void EffectShow(std::string_view name, Vec3 position, float deactivateTime);
  void EffectAllyStackShow(const AllyInfo& allyInfo, Vec3 position);
  void EffectItemStackShow(const ItemInfo& itemInfo, Vec3 position);
  void EffectAllySummonShow(const AllyInfo& allyInfo, Vec3 position);
  void EffectItemSummonShow(const ItemInfo& itemInfo, Vec3 position);

  // ---- Game speed (speed.cpp)

  void GameSpeedInit();
  void GameSpeedButtonClick();
  /// The speed that the player chose, unless the tutorial holds time still.
  void GameSpeedBack();
  void GameSpeedZero();
  /// While a piece is held.
  void GameSpeedSlow();
  void GameSpeedShow();
  void GameSpeedHide();

  // ---- Pause (pause.cpp)

  void PauseButtonShow();
  void PauseButtonHide();
  void PauseClick();
  /// A wave that is being fought stands still behind the pause panel, as when the game goes to the
  /// background.
  void PauseIfPlaying();
  void PauseDisplayUpdate();
  void ResumeClick();
  void PauseExitClick();
  void PauseExitPopupClick();
  void PauseExitPopupCloseClick();
  void SettingClick();
  void ProjectileLoopSoundPause();
  void ProjectileLoopSoundResume();
  void OnApplicationPause(bool pauseStatus) override;

  // ---- Picking up, dragging and selling (board_input.cpp) and what a drop does (board_drops.cpp)

  void TouchControl();
  void TouchBegan(Vec2 position);
  void TouchMoved(Vec2 position);
  void TouchEnded(Vec2 position);
  bool IsPointerOverUIObject() const;
  static bool IsOnSellCanvasArea(Vec2 position);
  static bool MergeObjectIsAlly(const Piece& piece);
  /// Sends the held piece, if any, back to its tile.
  void AllyMoveCancel(bool showDetail);
  void SellFrameShow(bool isRed);
  void SellFrameHide();
  void SellHero();
  void SellItem();

  // ---- What the board shows and gives (board_marks.cpp)

  /// Stands for `tilePositionSelected`.
  static constexpr int kSelectedTile = -2;
  void TilePositionSelectedUpdate(int tilePositionTarget);
  void TileStatusUpdate(Tile& tile, int tilePosition);
  /// Nothing held, nothing selected.
  void TileReset();
  void RangeTurnOff();
  void RecommendHeroStart();
  void RecommendHeroStop();
  void PropertyStart();
  void PropertyStop();
  /// Elements give no bonus by position, so there is nothing to work out.
  void PropertyAttackPowerUpdate(Ally& /*hero*/) {}
  void AllyBuffNearUpdate(bool showEffect);
  static std::span<const int> TileUnitNear(int tilePosition);
  Ally* AllyGetByPosition(int position) const;
  /// A hero has been sold or merged away.
  void AllyRemoved(const Ally& hero);

  // ---- Summon and expansion (summon.cpp)

  void BuyClick();
  void SummonButtonUpdate();
  void SummonButtonDisable();
  void ExpandClick();
  void ExpandButtonUpdate();
  void ExpandButtonDisable();
  /// Rubies for one more battle slot.
  int ExpandPriceGet() const;
  void BattleCountUpdate();
  void BattleCountCostUpdate();

  // ---- Auto-merge (auto_merge.cpp)

  void AutoMergeClick();
  Task AutoMergeClickRun();
  void AutoMergeUpdate();
  bool AutoMergeCheck() const;
  static bool AutoMergeIsNotMergable(const Ally& hero, const Ally& candidate);
  static bool AutoMergeIsNotMergableItem(const Item& item, const Item& candidate);

  // ---- For testers (tester.cpp)

  void DebugEnemyKillAll();
  void DebugAddItemRandom();
  void DebugAddItem(int id);
  void DebugAddHero(int id, int stack);
  void DebugRubyAddClick();
  void DebugEmeraldAddClick();
  void DebugGameoverFail();
  void DebugWaveGo(int nextWave);
  /// Positions in the enemy table, with dots between.
  void DebugSetEnemy(const std::string& text);

  // ---- Spare routines, which nothing calls (game_ui_core_extras.cpp)

  Task WaveClear();
  Task bossWavePanelShow();
  void BossWaveAnimationPlayed();
  void WaveEnemyCreateCoroutineStop();
  void FloatingTextAdd(const std::string& text);
  /// One of six qualities, the lowest the likeliest.
  static int QualityRandomGet();
  std::vector<int> AllyIDList() const;
  Node& PropertyTextGet();
  void AllyReset();
  static bool IsOnCanvasArea(Vec2 position);
  int GameSpeedGet() const;
  void ExpandButtonEnable();
  void SummonButtonEnable();
  void TouchCancel() {}

  // ---- Bound by `Init`

  BattleApp* gameManager = nullptr;
  Handle<PlayerDataManager> playerDataManager;
  Handle<GameWorld> gameWorld;
  Handle<BezierPath> monsterPath;
  Handle<GameUICoreSelect> merchant;
  Handle<GameUICoreHeroDetail> heroDetail;
  Handle<GameUICoreItemDetail> itemDetail;
  Handle<GameUICoreTutorial> tutorial;
  Handle<GameUICoreChest> chest;
  Handle<GameUICoreAbility> ability;
  Handle<Node> summonButton, expandButton, shopButton;

  // ---- Set by the template

  Handle<GameUICoreDamageMeter> damageMeter;
  Handle<Node> pause, autoMerge, gameoverTutorialRewardGot;
  Handle<Node> sellFrame, sellFrameText, sellFrameBlack, sellFrameRed;
  std::vector<TemplateRef> EffectAllyStackByQualityPrefab, EffectAllySummonByQualityPrefab;
  TemplateRef EffectAllyBuff;
  /// How far along the path enemies appear.
  float MONSTER_PATH_INIT_DISTANCE = 0;

  // ---- The running battle

  int stage = 1;
  const StageInfo* stageInfo = nullptr;
  Status status = Status::WaveClear;
  int wave = 0;  ///< As the player counts them.
  const WaveInfo* waveInfo = nullptr;
  std::vector<EnemyInfo> enemyInfos;
  float waveEnemyCreateCost = 0;  ///< The share of the wave that has been spawned.
  int time = 0;                   ///< The countdown, as shown.
  bool startNowButtonClicked = false;
  int ruby = 0;
  int emerald = 0;
  float hp = HP_START;
  float hpMax = HP_START;
  int battleCount = 0;  ///< How many heroes may stand on the board.
  bool eliteChestDrop = false;
  int allyInitIDCounter = 0;
  int itemInitIDCounter = 0;
  int gameSpeed = 1;  ///< 1 for x1, 2 for x1.5, 4 for x0.5.

  Handle<Piece> allySelected;
  int tilePositionSelected = kNoTile;
  bool AutoMergeRunning = false;

  bool isFail = false;
  bool isLevelUp = false;
  std::string gameOverStageText;
  int gameOverRewardListCount = 0;

 private:
  /// Touches below this height sell what they hold.
  static constexpr float kSellZoneHeight = 232;
  /// For Light, Shadow and Nature heroes.
  static constexpr int kUpgradeSlots = 3;

  struct Widgets {
    Handle<Node> countdown, waveText, enemyBar, startNow, speedButton, pauseButton;
    Handle<Node> health, battleCount, upgradeGroup, message, fail, waveClear, bossWavePanel;
    Handle<Node> damageTextPool, enemyHealthPool, labelPool;
    Handle<Node> light, portal, range;
    CurrencyCounter ruby, emerald;
  };

  void WidgetsBind();

  void StageSelect();
  void CameraFit();
  void CameraRefit();

  void BattleValuesReset();
  void ControlsReset();
  void WaveBegin();
  bool FollowsBoss() const;
  Task Countdown();
  const EnemyInfo& NextEnemyEntry() const;
  /// The next wave comes only once the path is empty.
  bool WaitsForClear();
  void WaveClearCheck();

  int KillRubyGet(float cost) const;
  int KillEmeraldGet(float cost) const;
  void EliteDead(const EnemyInfo& enemyInfo, Vec3 screenPosition);

  void ResultRecord();
  bool TutorialRewardIsGot(int playedStage) const;
  void RewardsGive(int playedStage);
  void LevelUpGiftsGive();
  std::string ResultNoticeGet() const;

  void CountdownShow();
  void HealthDisplayUpdate();
  void MessageHide();

  void EffectPlay(Node& effect, Vec3 position, float seconds);
  void StackEffectShow(Vec3 position);
  void SummonEffectShow(Vec3 position);

  void GameSpeedSet(int code);

  Ally* HeldHero() const;
  Item* HeldItem() const;
  bool TutorialForbidsPickUp(const Ally& hero) const;
  void PickUp(Ally& hero);
  void PickUp(Item& item);
  void Hold(Piece& piece);
  bool SaleBegin();

  // A drop answers whether it was accepted.
  bool Drop(Ally& hero, int tile);
  bool Drop(Item& item, int tile);
  bool DropOnEmptyTile(Ally& hero, int tile);
  bool DropOnHero(Ally& hero, Ally& other);
  bool DropOnHero(Item& item, Ally& hero);
  void DropOnItem(Item& item, Item& other);
  // The sound of a merge, and its progress in missions and challenge.
  void HeroMergeCount(int newStack);
  void ItemMergeCount();
  void ExpandHintShow();

  bool HasMergePartner(const Ally& hero) const;
  void RangeMarkerPark();
  void RangeShow(Ally& hero);

  bool TutorialOwnsButtons() const;

  Ally* AutoMergePartner(const Ally& hero) const;
  Item* AutoMergePartner(const Item& item) const;
  Piece* AutoMergeLaunch(Ally& hero);
  Piece* AutoMergeLaunch(Item& item);
  Task AutoMergeStep(Handle<Piece> piece);

  Task WaveRewardFly(int rubies);

  Widgets widgets_;
  ResultPanel result_;
  TaskHandle preparation_, spawning_;
  Tween messageSequence_, autoMergeTween;
  std::array<int, kUpgradeSlots> upgradeLevels_{1, 1, 1};
  /// By battle id: where the heroes stood at the last `StartClick`.
  std::map<int, int> startTiles_;
  /// A tester's spawn lists, which stand in for the table's.
  std::map<const WaveInfo*, std::vector<EnemyInfo>> testerWaves_;
};

}  // namespace tb
