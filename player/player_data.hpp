// The player record: the whole progress of one player, as the server keeps it and as the game holds it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/game_enums.hpp"
#include "player/record_time.hpp"

namespace tb {

/// A record of an earlier version starts over as a new player's.
inline constexpr int kRecordVersion = 7;
inline constexpr int kUtcOffsetUnmeasured = 999;
/// The condition of a start-challenge task that has none.
inline constexpr int kNoCondition = -1;

struct HeroValues {
  int Level = 0;
  /// Cards held toward the next level.
  int Card = 0;

  bool operator==(const HeroValues&) const = default;
};

struct MissionValues {
  tb::Mission Mission{};
  int Progress = 0;
  /// Refreshes used in the current period.
  int Refresh = 0;
  /// 1 once claimed.
  int GotReward = 0;
  RecordTime RefreshTime = kUnsetTimeA;

  bool operator==(const MissionValues&) const = default;
};

struct StartChallengeValues {
  tb::StartChallenge StartChallenge{};
  int Progress = 0;
  /// 1 once claimed.
  int GotReward = 0;
  int Condition = kNoCondition;

  bool operator==(const StartChallengeValues&) const = default;
};

struct Mail {
  MailType mailType{};
  /// On the local clock for a noon mail.
  RecordTime deleteTime = kUnsetTimeA;
  /// The welcome mail stays in the list once claimed, so that it is not sent again.
  bool rewardGot = false;

  bool operator==(const Mail&) const = default;
};

using HeroValuesSafe = HeroValues;
using MissionValuesSafe = MissionValues;
using StartChallengeValuesSafe = StartChallengeValues;
using MailSafe = Mail;

/// The members of both forms of the record, in the order of their JSON keys. Times are on the game clock.
struct PlayerRecord {
  int version = kRecordVersion;
  /// The highest unlocked stage. Stages are played in the order -1, 1, 2, 3, 4, 0, 5, 6, ...
  int stage = -1;
  std::map<Goods, int> goods;
  /// A copy: while the game runs, levels and cards live in the hero table.
  std::map<Hero, HeroValues> hero;
  /// The deck.
  std::vector<Hero> heroSlot;
  /// The stage selected for play.
  int stageCurrent = -1;
  /// How far the player has come in `stage`, in waves.
  int highestRecord = 0;
  int chestLevelExp = 0;
  /// The ids of the wave chests earned and not yet claimed.
  std::vector<std::string> waveChest;
  bool tutorialDone = false;
  std::map<TutorialDoneMenu, bool> tutorialDoneMenu;
  std::map<MissionType, std::vector<MissionValues>> mission;
  std::map<MissionType, int> missionBadge;
  /// Badge chests claimed in the current period.
  std::map<MissionType, int> missionReward;
  std::map<StartChallengeType, std::vector<StartChallengeValues>> startChallenge;
  int startChallengeBadge = 0;
  /// Badge chests claimed.
  int startChallengeReward = 0;
  /// The three pass maps have the single key `PassType::Normal`.
  std::map<PassType, int> passBadge;
  /// Levels claimed on each track.
  std::map<PassType, int> passRewardFree;
  std::map<PassType, int> passRewardPremium;
  std::vector<Mail> mail;
  int rouletteRemain = 0;
  /// How often the shop's free gem and its gold offers were taken today.
  int shopGem = 0;
  int shopGold = 0;
  /// The last spin.
  RecordTime rouletteTime = kUnsetTimeA;
  /// The start of the running energy-restore period.
  RecordTime energyLastTime = kUnsetTimeA;
  /// Weeks and seasons count from the date of this.
  RecordTime playerStartTime = kUnsetTimeB;
  /// Whole hours from UTC to the player's local time.
  int utcOffset = kUtcOffsetUnmeasured;
  /// Every reset that fell due up to this time has been applied.
  RecordTime playerLastSaveTime = kUnsetTimeC;
  RecordTime startChallengeStartTime = kUnsetTimeB;
  /// How far a tester has put the game clock forward.
  int debugTotalSeconds = 0;

  bool operator==(const PlayerRecord&) const = default;
};

/// The stored form. It is created as a new player's record.
struct PlayerData : PlayerRecord {
  PlayerData();
};

/// The form in memory. Once filled, every map holds all of its keys, so `at` never fails.
struct PlayerDataSafe : PlayerRecord {
  PlayerDataSafe();
  static PlayerDataSafe NewPlayer();

  /// Fills this from a stored record. When that lacks a key, logs which and answers false.
  bool SetPlayerData(const PlayerData& stored);
  PlayerData ToPlayerData() const;
};

/// A new player's deck, and what an unusable one is replaced by.
std::vector<Hero> DefaultDeck();

}  // namespace tb
