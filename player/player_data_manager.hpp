// The keeper of the player's progress: it owns the record and the game clock, and every rule that changes
// them. The rules are in player/rules/, a file for each section below; talking to the server is in
// player/sync/.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/rewards.hpp"
#include "common/tables/game_character_manager.hpp"
#include "engine/scene/component.hpp"
#include "player/player_data.hpp"
#include "player/row_status.hpp"
#include "player/sync/save_server_request.hpp"
#include "player/wave_chest.hpp"

namespace tb {

class PlayerApp;
class PlayerScreens;
class SaveExchange;
class TimeExchange;

/// Lives as long as the application. No rule saves: the caller's `SaveServerWait` carries the change.
class PlayerDataManager : public Component, public HeroRoster {
 public:
  using SaveType = tb::SaveType;
  using Callback = std::function<void()>;

  static constexpr int MISSON_DAY = 1;
  static constexpr int MISSON_WEEK = 7;
  static constexpr int PASS_DAYS = 28;
  /// How long the start challenge counts progress.
  static constexpr int kStartChallengeDays = 14;
  /// What a play costs.
  static constexpr int kPlayEnergy = 5;

  /// A new player's until `Load`. Screens read it, and change a few plain counters in it themselves.
  PlayerDataSafe playerData = PlayerDataSafe::NewPlayer();
  /// The tester flag of the login reply.
  bool IsObrin = false;

  PlayerDataManager();
  ~PlayerDataManager() override;

  // The record's life.

  /// On every entry into "loading". A save still waiting is sent; after it, the old record is sent no more.
  void InitPlayerDataManager(PlayerApp& app);
  /// Adopts the signed-in player's record, repairs it and brings it up to date. Needs the design tables.
  void Load(PlayerDataSafe record);
  /// Starts over with a new player's record. Save it as `AccountDelete` and leave in that save's
  /// `waitCallback`, so that the old record is gone from the server first.
  void AccountDelete();
  /// Since `AccountDelete`, until the next record is loaded.
  bool IsDeleted() const { return isDeleted_; }
  void SnapShotSetEmpty();

  // Currencies.

  int GoodsGet(Goods goods) const;
  int GoldGet() const;
  int GemGet() const;
  std::string GoldDisplay() const;
  std::string GemDisplay() const;
  /// Spends the amount if the balance covers it.
  bool GoodsUse(Goods goods, int amount);
  /// Every reward of the game passes through here.
  void GoodsGive(const RewardsParam& rewardsParam, bool displayUpdate);
  void HeroCardGive(int id, int number);
  /// Of a reward that is no hero card.
  static Goods RewardsToGoods(Rewards rewards);
  static bool RewardsIsCard(Rewards rewards);
  static Goods ChestKeyGet(Chest chest);

  // Energy.

  static int EnergyMax();
  /// Pays for one play and starts the refill. False when there is too little.
  bool EnergyPlay();
  bool EnergyPlayIsPossible() const;
  void EnergyRestoreInit();
  DateTime EnergyNextTimeGet() const;
  DateTime EnergyLastTimeGet() const;
  std::string EnergyDisplay() const;
  std::string EnergyTimeDisplay() const;

  // The player's level, which follows from the Xp balance.

  float LevelRawGet() const;
  int LevelGet() const;
  std::string LevelDisplay() const;
  float LevelExpSlider() const;
  static int LevelMax();
  int LevelUpGold() const;
  static int LevelUpGem();

  // Stages. Queries that name no stage are about the selected one.

  /// The highest unlocked stage; one past the last once that is won.
  int StageGet() const;
  int StageCurrentGet() const;
  /// Whether the selection is on the frontier.
  bool StageCurrentIsMax() const;
  bool StageCurrentIsMin() const;
  bool IsTutorialHero() const;
  bool IsTutorialEquip() const;
  bool IsTutorial() const;
  bool IsTutorialHeroNext() const;
  bool IsTutorialEquipNext() const;
  bool IsTutorialEquipBefore() const;
  void StageRight();
  void StageLeft();
  /// A battle was won.
  void StageIncrease();
  /// 0 past the last stage.
  int StageWaveMax() const;
  std::string StageDisplay() const;
  /// Notes a finished battle's best wave and the chests it earned.
  void HighestRecordSet(bool isFail, int wave);
  std::string HighestRecordDisplay() const;
  std::vector<std::pair<Rewards, int>> StageRewardGet(int wave) const;

  // Wave chests. `WaveChest::FromId` reads an id back.

  int StageChestWaveCountGet() const;
  int StageChestWaveGet(int index, std::optional<int> stage = std::nullopt) const;
  static std::string WaveChestString(int stage, int index);
  bool WaveChestCanGet(int stage, int index) const;
  /// The chest was claimed.
  void StageChestStatusUpdate(int stage, int index);
  /// By chest index. The card entry has no hero yet: the claim draws one.
  static std::array<std::vector<RewardsParam>, kWaveChestsMax> StageChestRewardGet(int stage);

  // Heroes and the deck. At the top level, the next level costs no cards and no gold.

  HeroLevelStatus HeroLevelStatusGet(const GameCharacter& hero) const override;
  static bool HeroLevelIsMax(const GameCharacter& hero);
  static int HeroLevelCard(const GameCharacter& hero);
  static int HeroLevelCardRemain(const GameCharacter& hero);
  static bool HeroLevelCardIsEnough(const GameCharacter& hero);
  int HeroLevelGold(const GameCharacter& hero) const;
  std::string HeroLevelGoldDisplay(const GameCharacter& hero) const;
  bool HeroLevelUpGoldEnough(const GameCharacter& hero) const;
  bool HeroLevelUpIsPossible(const GameCharacter& hero) const;
  void HeroLevelUp(GameCharacter& hero);
  static float HeroLevelAttackPowerMultiplierGet(int level);
  /// How many owned heroes have at least that level.
  int HeroLevelAbove(int level) const;
  int HeroMaxLevel() const;
  GameCharacter& HeroSlotGet(int slot) const;
  std::vector<GameCharacter*> HeroSlotGet() const;
  bool HeroSlotContains(int id) const override;
  void DeckReplace(int slot, int id);
  /// A random hero of the deck.
  GameCharacter& GetRandomCharacter() const;
  /// Copy levels and cards from the record to the hero table, and back.
  void LoadHero();
  void SaveHero();

  // Missions. The popup sorts a list whenever it is redrawn, so an index does not outlast any progress.

  bool MissionIsLocked() const;
  void MissionAddNew(MissionType missionType);
  MissionValuesSafe MissionRandomGet(MissionType missionType) const;
  void MissionProgressAdd(Mission mission, int progress);
  int MissionGoalGet(MissionType missionType, Mission mission) const;
  GameUIPopupMissionItemStatus GameUIPopupMissionItemStatusGet(MissionType missionType,
                                                               const MissionValuesSafe& entry) const;
  GameUIPopupMissionItemStatus GameUIPopupMissionItemStatusGet(MissionType missionType, int index) const;
  void MissionRewardGive(MissionType missionType, int index);
  ChestStatus MissionChestStatusGet(MissionType missionType, int index) const;
  void MissionRefresh(MissionType missionType, int index);
  void MissionReset(MissionType missionType);
  void MissionSort(MissionType missionType);
  float MissionProgressPercent(MissionType missionType, const MissionValuesSafe& entry) const;
  void MissionRedDotUpdate();

  // The season pass.

  int PassLevel() const;
  float PassLevelPercent() const;
  static int PassLevelMax();
  bool PassRewardFreeIsPossible() const;
  bool PassRewardPremiumIsPossible() const;
  void PassReset();

  // The start challenge. Days count from 0.

  void StartChallengeInit();
  void StartChallengeStartTimeSet();
  bool StartChallengeIsLocked() const;
  DateTime StartChallengeNextDayGet(int days) const;
  bool StartChallengeDayPassed(int day) const;
  bool StartChallengeIsEnded() const;
  bool StartChallengeDisplayEnded() const;
  void StartChallengeDisplayUpdate();
  void StartChallengeProgressAdd(StartChallenge startChallenge, int progress, int condition = kNoCondition);
  int StartChallengeProgressGet(const StartChallengeValuesSafe& entry) const;
  int StartChallengeProgressGet(StartChallengeType day, int index) const;
  int StartChallengeAccumulateProgressGet(StartChallenge startChallenge) const;
  static bool StartChallengeIsAccumulate(StartChallenge startChallenge);
  int StartChallengeGoalGet(StartChallengeType day, StartChallenge startChallenge) const;
  GameUIPopupStartChallengeItemStatus GameUIPopupStartChallengeItemStatusGet(
      StartChallengeType day, const StartChallengeValuesSafe& entry) const;
  GameUIPopupStartChallengeItemStatus GameUIPopupStartChallengeItemStatusGet(StartChallengeType day,
                                                                             int index) const;
  void StartChallengeRewardGive(StartChallengeType day, int index);
  ChestStatus StartChallengeChestStatusGet(int index) const;
  void StartChallengeSort(StartChallengeType day);
  float StartChallengeProgressPercent(StartChallengeType day, const StartChallengeValuesSafe& entry) const;
  void StartChallengeRedDotUpdate();

  // The game clock: the server's UTC time, advanced by a second for every second of game time.

  void TimerInit(DateTime time);
  DateTime TimerGet() const;
  DateTime LocalTimeGet() const;
  void PlayerStartTimeSet();
  void DebugAddDay();
  void DebugAddHour();
  void DebugAddMinute();
  void DebugAddSecond();
  TimeSpan DebugTimeSpan() const;

  // Periodic resets. One is due when a boundary lies between the last save and the game clock.

  static DateTime MissionNextDayGet(DateTime time);
  DateTime MissionNextWeekGet(DateTime time) const;
  DateTime PassNextGet(DateTime time) const;
  static DateTime MailNextLunchGet(DateTime localTime);
  static DateTime RouletteNextDayGet(DateTime time);
  bool MissionDayPassed() const;
  bool MissionWeekPassed() const;
  bool PassMonthPassed() const;
  bool MailLunchPassed() const;
  bool RouletteDayPassed() const;
  /// Applies the resets that are due, and saves if there were any.
  void TimePassedUpdate();
  void PlayerLastSaveTimeUpdate();

  // Mail. Positions are those of the stored list, claimed welcome mail included.

  const std::vector<MailSafe>& MailGet() const;
  void MailReset();
  void MailRewardGive(int position);
  void MailOneTimeRewardGive(int position);
  void MailRedDotUpdate();

  // The roulette.

  void RouletteReset();
  void RouletteRedDotUpdate();

  // Noon reminders. They do nothing while switched off in the settings.

  void PushInit();
  void PushReset();
  void PushSend(const std::string& title, const std::string& desc, DateTime localTime);

  // Tutorial steps.

  void TutorialDone();
  bool TutorialDoneMenuGet(TutorialDoneMenu step) const;
  void TutorialDoneMenuSet(TutorialDoneMenu step);
  void TutorialHeroRewardGive();
  bool TutorialHeroRewardIsGot() const;
  void TutorialEquipmentRewardGive();
  bool TutorialEquipmentRewardIsGot() const;

  // The server.

  /// Has the whole record sent, three seconds after the last send at the earliest. `callback` runs at once.
  /// `waitCallback` runs when the server has confirmed, with the waiting overlay up until then. A failure
  /// shows a dialog that leads back to "loading", and runs `waitFailCallback` on the way there.
  void SaveServerWait(const SaveServerRequest& request, const Callback& callback = {},
                      Callback waitCallback = {}, Callback waitFailCallback = {});
  /// Sends whatever the server has not confirmed at once, whatever the time scale. `waitCallback` is as
  /// above, and runs at once when nothing is left to send.
  void SaveServerFlush(Callback waitCallback = {});
  /// A send is scheduled or in flight. Closing the game waits for this to end, and so does the next sign-in.
  bool SaveServerIsPending() const;
  bool SaveServerIsAwaited() const;
  bool SaveServerIsUnconfirmed() const;
  /// Restarts the game clock from the server's time.
  void ServerTimeWait();
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // No screen calls these.

  std::string GoodsDisplay(Goods goods) const;
  void LevelExpAdd(int amount);
  bool StageIsMax() const;
  void StageSet(int stage);
  static int StageChestStatus(int index);
  static int StageRewardStringIndex(int stage, int index);
  bool StageChestLeftRedDot() const;
  bool StageChestRightRedDot() const;
  bool MissionComplete(MissionType missionType, const MissionValuesSafe& entry) const;
  static bool MissionGotReward(const MissionValuesSafe& entry);
  bool PassIsLocked() const;
  static bool StartChallengeGotReward(const StartChallengeValuesSafe& entry);
  void RouletteSpin();
  /// The device's local time for an empty text; nothing for one that is no date.
  std::optional<DateTime> StringToDate(const std::string& text) const;
  bool SaveServerWaitProcessing() const;
  PlayerDataSafe& GetPlayerData();
  /// Nothing of the record is kept on the device, so these three have nothing to do.
  void LoadLocal() {}
  void SaveLocal() {}
  void Delete() {}

 private:
  PlayerScreens& screens() const;
  /// The game clock, as a date for the record.
  RecordTime TimeStamp() const;
  Task TimerRun();
  void DebugAdd(std::chrono::seconds span);
  DateTime ToLocal(DateTime time) const;
  /// The first boundary of any period, counted as the resets count it from a save at that time.
  DateTime ResetNextGet(DateTime time) const;
  bool ResetIsDue() const;
  bool EnergyIsFull() const;
  Task EnergyRestore();
  int StageWaveCount(int stage) const;
  GameCharacter* HeroFind(Hero id) const;
  std::vector<int> OwnedHeroLevels() const;

  PlayerApp* gameManager = nullptr;
  /// The record is the signed-in player's: from `Load` until the boot screen is entered again.
  bool isLoaded = false;
  /// The account starts over. Its record is saved as it is, and no reset touches it.
  bool isDeleted_ = false;
  RecordTime serverTime;
  TaskHandle timerCoroutine;
  bool energyIsRestoring = false;
  TaskHandle EnergyRestoreCoroutine;
  std::unique_ptr<SaveExchange> saves_;
  std::unique_ptr<TimeExchange> timeRequests_;
};

}  // namespace tb
