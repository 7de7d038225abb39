/*
 * Holds the mission and start-challenge tables, and turns keys, version texts and prices into the
 * texts and numbers that callers use. Both GetString overloads end in FillPlaceholders, which does
 * the substitution on the text found by the current engine's localization. The tables are
 * constants and the functions keep no state between calls.
 */
#include "common/game_common.hpp"

#include "common/number_text.hpp"
#include "engine/assets/localization.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/version.hpp"
#include "engine/engine.hpp"
#include "engine/scene/node.hpp"

namespace tb {

// Count times badge gives 5 * 10 = 50 for Daily and 10 * 20 = 200 for Weekly, the same as the last
// thresholds in GAME_MISSION_CHEST. A change to one of the three tables calls for a look at the
// others.
const std::map<MissionType, int> GameCommon::GAME_MISSION_COUNT{{MissionType::Daily, 5},
                                                                {MissionType::Weekly, 10}};

const std::map<MissionType, int> GameCommon::GAME_MISSION_BADGE{{MissionType::Daily, 10},
                                                                {MissionType::Weekly, 20}};

const std::map<MissionType, std::vector<MissionChest>> GameCommon::GAME_MISSION_CHEST{
    {MissionType::Daily,
     {
         {10, {{Rewards::Gold, 50}}},
         {20, {{Rewards::CardNormal, 3}}},
         {30, {{Rewards::Gold, 100}}},
         {40, {{Rewards::CardElite, 3}}},
         {50, {{Rewards::Gem, 50}}},
     }},
    {MissionType::Weekly,
     {
         {40, {{Rewards::CardNormal, 10}}},
         {80, {{Rewards::Gold, 300}}},
         {120, {{Rewards::CardNormal, 20}}},
         {160, {{Rewards::Gem, 150}}},
         {200, {{Rewards::CardElite, 15}}},
     }},
};

const std::vector<StartChallengeChest> GameCommon::GAME_START_CHALLENGE_CHEST{
    {60, {{Rewards::Gold, 800}}},
    {120, {{Rewards::Gem, 100}}},
    {180, {{Rewards::CardElite, 15}, {Rewards::CardNormal, 25}}},
    {240, {{Rewards::Gold, 2000}}},
    {310, {{Rewards::Gem, 200}}},
    {380, {{Rewards::CardBilly6, 3}}},
    {450, {{Rewards::Gem, 500}}},
    {530, {{Rewards::CardIceMan8, 3}}},
};

std::string GameCommon::GetString(std::string_view keyname, const std::vector<std::string>& inputList) {
  return FillPlaceholders(Engine::Current().localization().Get(keyname),
                          {inputList.begin(), inputList.end()});
}

std::string GameCommon::FillPlaceholders(std::string text,
                                         const std::vector<std::optional<std::string>>& inputList) {
  for (size_t i = 0; i < inputList.size(); ++i) {
    // A missing argument does not equal "", so it passes this test and value_or erases its
    // placeholder. With an empty first and a missing second argument, "{0}/{1}" becomes "{0}/".
    if (inputList[i] == "") continue;
    text = ReplaceAll(text, "{" + std::to_string(i) + "}", inputList[i].value_or(""));
  }
  return text;
}

int GameCommon::VersionCodeGet() { return VersionCodeGet(ApplicationVersion()); }

int GameCommon::VersionCodeGet(std::string_view version) {
  const auto parts = Split(version, ".");
  // A part that is absent or not a number counts as 0, so "1.2" gives 102000. Numeric order
  // matches version order while the second part stays below 100 and the third below 1000: 1.100.0
  // would give 200000, the same as 2.0.0.
  auto part = [&](size_t i) { return i < parts.size() ? ParseInt(parts[i]).value_or(0) : 0; };
  return part(0) * 100000 + part(1) * 1000 + part(2);
}

std::string GameCommon::FormatPriceWithCommas(int price) { return GroupThousands(price); }

std::string GameCommon::FormatPriceWithCommas(std::string_view price) {
  return GroupThousands(ParseInt(price).value_or(0));
}

void GameCommon::RemoveAllChildren(Node& transform) {
  // Children added in the same frame stand beside the old ones until the frame ends.
  for (Node& child : transform.children()) child.Destroy();
}

}  // namespace tb
