// The enumerations that the tables, the player's record and the screens share. Their numbers and names are
// stored in records and written in tables: add members at the end only.
#pragma once

#include "engine/core/enum_names.hpp"

namespace tb {

enum class PublishType { Live, Personal, Test };
constexpr auto EnumNames(PublishType) { return Names("Live", "Personal", "Test"); }

// Heroes.

/// The ids of the hero table.
enum class Hero {
  Worker,
  Kyle,
  Browny,
  Stacy,
  Bubble,
  John,
  Billy,
  Robert,
  Iceman,
  Mia,
  Pain,
  Lilly,
  Slash,
  Tai
};
constexpr auto EnumNames(Hero) {
  return Names("Worker", "Kyle", "Browny", "Stacy", "Bubble", "John", "Billy", "Robert", "Iceman", "Mia",
               "Pain", "Lilly", "Slash", "Tai");
}

/// Unlocked: within reach but not yet owned. Normal: owned.
enum class HeroLevelStatus { Locked, Unlocked, Normal };
constexpr auto EnumNames(HeroLevelStatus) { return Names("Locked", "Unlocked", "Normal"); }

enum class GameQuality { Normal, Elite, Epic, Legend };
constexpr auto EnumNames(GameQuality) { return Names("Normal", "Elite", "Epic", "Legend"); }

/// A hero's element.
enum class GameProperty { Fire, Ice, Electric };
constexpr auto EnumNames(GameProperty) { return Names("Fire", "Ice", "Electric"); }

enum class GamePersonality { Lively, Sociable, Capricious, Kind };
constexpr auto EnumNames(GamePersonality) { return Names("Lively", "Sociable", "Capricious", "Kind"); }

/// Self: a timed buff. Near: a buff for the neighbours too. Dot: damage over time. GaeSlow: a slow zone.
enum class GameSkillType {
  SelfAttackPower,
  SelfAttackSpeed,
  SelfCriticalDamage,
  NearAttackPower,
  NearAttackSpeed,
  NearCriticalDamage,
  Dot,
  Stun,
  Slow,
  AoeStun,
  GaeSlow,
  Laser,
  Tornado
};
constexpr auto EnumNames(GameSkillType) {
  return Names("SelfAttackPower", "SelfAttackSpeed", "SelfCriticalDamage", "NearAttackPower",
               "NearAttackSpeed", "NearCriticalDamage", "Dot", "Stun", "Slow", "AoeStun", "GaeSlow", "Laser",
               "Tornado");
}

/// On which hits a skill acts. Tile: on none; it acts from the board.
enum class GameSkillCondition { Always, Critical, Chance, HitCount, Tile };
constexpr auto EnumNames(GameSkillCondition) {
  return Names("Always", "Critical", "Chance", "HitCount", "Tile");
}

// Currencies and rewards.

enum class Goods { Xp, Gold, Gem, Food, KeyBronze, KeySilver, KeyGold, Energy };
constexpr auto EnumNames(Goods) {
  return Names("Xp", "Gold", "Gem", "Food", "KeyBronze", "KeySilver", "KeyGold", "Energy");
}

/// The Goods, under the same numbers, and then hero cards.
enum class Rewards {
  Xp,
  Gold,
  Gem,
  Food,
  KeyBronze,
  KeySilver,
  KeyGold,
  Energy,
  CardNormal,
  CardElite,
  CardEpic,
  CardIceMan8,
  CardBilly6
};
constexpr auto EnumNames(Rewards) {
  return Names("Xp", "Gold", "Gem", "Food", "KeyBronze", "KeySilver", "KeyGold", "Energy", "CardNormal",
               "CardElite", "CardEpic", "CardIceMan8", "CardBilly6");
}

/// The shop's chests.
enum class Chest { Bronze, Silver, Gold };
constexpr auto EnumNames(Chest) { return Names("Bronze", "Silver", "Gold"); }

/// Of a wave chest or a badge chest.
enum class ChestStatus { Got, CanGet, CannotGet };
constexpr auto EnumNames(ChestStatus) { return Names("Got", "CanGet", "CannotGet"); }

// The lobby's features.

enum class MissionType { Daily, Weekly };
constexpr auto EnumNames(MissionType) { return Names("Daily", "Weekly"); }

enum class Mission {
  StageClear,
  StageComplete,
  MergeEquipment,
  MergeHero,
  WatchAd,
  ShopSummon,
  WaveClear,
  MonsterKill,
  GoldGet,
  GoldUse,
  CardGet,
  HeroLevelUp
};
constexpr auto EnumNames(Mission) {
  return Names("StageClear", "StageComplete", "MergeEquipment", "MergeHero", "WatchAd", "ShopSummon",
               "WaveClear", "MonsterKill", "GoldGet", "GoldUse", "CardGet", "HeroLevelUp");
}

enum class PassType { Free, Premium, Normal };
constexpr auto EnumNames(PassType) { return Names("Free", "Premium", "Normal"); }

enum class StartChallengeType { Day1, Day2, Day3, Day4, Day5 };
constexpr auto EnumNames(StartChallengeType) { return Names("Day1", "Day2", "Day3", "Day4", "Day5"); }

enum class StartChallenge {
  PlayerLevel,
  StageClear1,
  StageClear2,
  EnergyUse,
  HeroLevelHighest,
  HeroLevelAbove3,
  GoldGet,
  GemGet,
  HeroStar,
  MonsterKill,
  EquipmentMerge,
  ChestOpenBronze,
  ChestOpenSilver,
  ChestOpenGold
};
constexpr auto EnumNames(StartChallenge) {
  return Names("PlayerLevel", "StageClear1", "StageClear2", "EnergyUse", "HeroLevelHighest",
               "HeroLevelAbove3", "GoldGet", "GemGet", "HeroStar", "MonsterKill", "EquipmentMerge",
               "ChestOpenBronze", "ChestOpenSilver", "ChestOpenGold");
}

/// The daily noon mail; the welcome mail.
enum class MailType { Lunch, OneTime };
constexpr auto EnumNames(MailType) { return Names("Lunch", "OneTime"); }

/// The tutorial steps and new-menu announcements that a player goes through once.
enum class TutorialDoneMenu {
  ShopSummon,
  HeroLevelUp,
  HeroSlotUse,
  TutorialHero,
  TutorialEquipment,
  WaveChestGet,
  Stage1,
  Stage2,
  Stage3,
  NewMenuRoulette,
  NewMenuMission,
  NewMenuStartChallenge,
  NewMenuPass
};
constexpr auto EnumNames(TutorialDoneMenu) {
  return Names("ShopSummon", "HeroLevelUp", "HeroSlotUse", "TutorialHero", "TutorialEquipment",
               "WaveChestGet", "Stage1", "Stage2", "Stage3", "NewMenuRoulette", "NewMenuMission",
               "NewMenuStartChallenge", "NewMenuPass");
}

}  // namespace tb
