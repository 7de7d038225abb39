// The game's fixed numbers and colours, how this build is configured, and the lookup of localised texts.
#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_enums.hpp"
#include "common/rewards.hpp"
#include "engine/core/math.hpp"

namespace tb {

class Node;

class GameCommon {
 public:
  GameCommon() = delete;

  // The build. The game never writes these four; a test may, to run the other branches.
  static inline PublishType PUBLISH_TYPE = PublishType::Test;
  static inline bool IS_GAME_SERVER = true;          ///< Off: the game backend takes the game server's place.
  static inline bool TEST_TEMP_LOGIN_CHECK = false;  ///< On: the boot screen always asks how to sign in.
  static inline bool QORDA_TEST = false;             ///< On: no in-app update check.

  // Progress. Stages are played in the order -1, 1, 2, 3, 4, 0, 5, 6, ...
  static constexpr int GAME_STAGE_MAX = 70;
  static constexpr int GAME_PLAYER_LEVEL_MAX = 1000;
  static constexpr int GAME_ENERGY_MAX = 30;
  static constexpr int GAME_ENERGY_RESTORE_TIME = 20;  ///< Minutes for one point.
  static constexpr int GAME_UI_HERO_MAX_LEVEL = 15;
  static constexpr int SHOP_CHEST_UNLOCK_STAGE = 5;
  static constexpr int GAME_MISSION_UNLOCK_STAGE = 5;
  static constexpr int GAME_TUTORIAL_HERO_STAGE = -1;
  static constexpr int GAME_TUTORIAL_HERO_NEXT_STAGE = 1;
  static constexpr int GAME_TUTORIAL_EQUIP_STAGE = 0;
  static constexpr int GAME_TUTORIAL_EQUIP_NEXT_STAGE = 5;

  // Battle.
  static constexpr float GAME_BATTLE_DAMAGE_MULTIPLIER = 1.0f;
  static constexpr float GAME_BATTLE_MOVE_COOLDOWN = 1.0f;  ///< Seconds.
  static constexpr int GAME_BATTLE_HERO_STACK_MAX = 8;
  static constexpr float GAME_BATTLE_WAVE_START_SECONDS = 4;
  static constexpr float GAME_BATTLE_BOSS_WAVE_START_SECONDS = 30;
  static constexpr int GAME_BATTLE_ITEM_BUY_EMERALD_MULTIPLIER = 30;
  static constexpr int GAME_BATTLE_ITEM_SELL_EMERALD_MULTIPLIER = 20;
  static constexpr int GAME_BATTLE_MERCHANT_REFRESH_EMERALD = 15;
  /// Rubies by wave number; a battle starts with the first entry.
  static constexpr std::array GAME_BATTLE_WAVE_REWARD{200, 5,  5,  8,  11, 8,  11, 11, 16, 13,
                                                      13,  16, 22, 17, 20, 22, 28, 22, 22, 30};
  /// Rubies for one more hero slot, by the number of slots open now.
  static constexpr std::array GAME_BATTLE_HERO_COUNT_COST{0, 30, 90, 150, 240, 330, 420, 510, 600, 600};
  static constexpr int GAME_BATTLE_SUMMON_COST = 100;

  // Hero attacks. A "code" is the value of a hero's range or splash range that marks its kind.
  static constexpr float GAME_HERO_ATTACK_RANGE_NEAR_CODE = 4;
  static constexpr float GAME_HERO_ATTACK_TYPE_SINGLE_CODE = 1;
  static constexpr float GAME_HERO_ATTACK_TYPE_AREA_CODE = 2;
  static constexpr float GAME_HERO_ATTACK_TYPE_SINGLE = 1.5f;  ///< Hit radius.
  static constexpr float GAME_HERO_ATTACK_TYPE_AREA = 2.5f;    ///< Hit radius.
  static constexpr Vec3 GAME_MONSTER_HIT_OFFSET{0, 1.5f, 0};   ///< Where on an enemy shots aim.

  // World.
  static constexpr float GAME_WORLD_ENEMY_SPEED_BASE = 3;
  static constexpr int GAME_WORLD_TILES_MAX = 9;
  static constexpr int GAME_WORLD_TILES_STANDBY_MAX = 14;

  // Missions, roulette and start challenge.
  static const std::map<MissionType, int> GAME_MISSION_COUNT;
  static const std::map<MissionType, int> GAME_MISSION_BADGE;
  static const std::map<MissionType, std::vector<MissionChest>> GAME_MISSION_CHEST;
  static constexpr int GAME_MISSION_REFRESH_TIME = 600;  ///< Seconds.
  static constexpr int GAME_MISSION_REFRESH_COUNT = 2;
  static constexpr int GAME_ROULETTE_REFRESH_TIME = 300;  ///< Seconds.
  static constexpr int GAME_ROULETTE_REWARD_COUNT = 5;
  static const std::vector<StartChallengeChest> GAME_START_CHALLENGE_CHEST;

  // Shop.
  static constexpr int SHOP_FREE_GEM_AMOUNT = 20;
  static constexpr std::array SHOP_GOLD_AMOUNT{75, 2790, 8640};
  static constexpr std::array SHOP_GOLD_GEM{5, 180, 540};

  // Colours.
  static constexpr Color GAME_UI_PROPERTY_FIRE{1, 0.5f, 0.5f, 1};
  static constexpr Color GAME_UI_PROPERTY_ICE{0.5f, 1, 1, 1};
  static constexpr Color GAME_UI_PROPERTY_ELECTRIC{1, 1, 0.5f, 1};
  /// By GameProperty.
  static constexpr std::array GAME_UI_PROPERTY{GAME_UI_PROPERTY_FIRE, GAME_UI_PROPERTY_ICE,
                                               GAME_UI_PROPERTY_ELECTRIC};
  static constexpr Color GAME_UI_SKILL_POWER{1, 0.5f, 1, 1};
  /// By GameQuality.
  static constexpr std::array<std::string_view, 4> GAME_UI_QUALITY_TEXT_COLOR{"70FF70", "3090FF", "9050FF",
                                                                              "FFB020"};

  /// The text of a key in the selected language; empty when there is none. Each argument in turn fills its
  /// placeholder ("{0}", "{1}", ...); an empty one leaves the placeholder standing.
  static std::string GetString(std::string_view keyname, const std::vector<std::string>& inputList = {});
  /// The same for arguments that may be missing: a missing one takes its placeholder out of the text.
  template <std::same_as<std::optional<std::string>> Argument>
  static std::string GetString(std::string_view keyname, const std::vector<Argument>& inputList) {
    return FillPlaceholders(GetString(keyname), inputList);
  }
  static std::string FillPlaceholders(std::string text,
                                      const std::vector<std::optional<std::string>>& inputList);

  /// The application's version as one number: 1.2.3 is 102003.
  static int VersionCodeGet();
  static int VersionCodeGet(std::string_view version);

  /// 1234567 as "1,234,567".
  static std::string FormatPriceWithCommas(int price);
  /// A text that is no 32-bit integer counts as 0.
  static std::string FormatPriceWithCommas(std::string_view price);

  /// The children go at the end of the frame.
  static void RemoveAllChildren(Node& transform);

  /// A job that fetches a bundle of data files: see common/utility/zipped_data.hpp.
  class LoadZippedDataExec;
  static std::shared_ptr<LoadZippedDataExec> LoadZipFromWeb(std::string hashUrl, std::string url,
                                                            std::string alias);
};

}  // namespace tb
