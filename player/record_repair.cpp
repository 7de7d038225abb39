/*
 * Brings a player record back into bounds by editing it in place: numbers are clamped, chests and
 * tasks that the tables do not know are dropped along with repeats, and a deck with one bad slot
 * is replaced whole. RepairRecord copies the record, hands it to one helper after another and
 * compares the result with the copy. The helpers share nothing but the record and the tables, yet
 * inside several of them the order counts, because later steps rely on what earlier ones have
 * filtered.
 */
#include "player/record_repair.hpp"

#include <algorithm>
#include <limits>
#include <set>

#include "common/game_common.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "common/tables/lobby_tables.hpp"
#include "player/player_app.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

/// For the counters that screens add to themselves: far beyond play, and far from overflow.
constexpr int kCounterMax = 1'000'000'000;
// In hours, the unit in which ToLocal applies the offset.
constexpr int kUtcOffsetMax = 14;
/// Play leaves two mails at most. This only keeps the mailbox drawable.
constexpr int kMailMax = 30;

// The lower bound is applied last, so 0 wins even over a negative max. With a max of 15, 20
// becomes 15 and -5 becomes 0.
void Limit(int& value, int max = std::numeric_limits<int>::max()) {
  value = std::max(0, std::min(value, max));
}

/// Keeps the first of the items that share a key.
template <class Item, class KeyOf>
void DropRepeats(std::vector<Item>& items, KeyOf keyOf) {
  std::set<std::decay_t<std::invoke_result_t<KeyOf, Item&>>> seen;
  // insert answers false for a key that is already in the set, so of the keys 3, 5, 3 the last is
  // erased.
  std::erase_if(items, [&](const Item& item) { return !seen.insert(std::invoke(keyOf, item)).second; });
}

void RepairHeroes(PlayerRecord& record, const GameCharacterManager& table) {
  for (auto& [id, hero] : record.hero) {
    Limit(hero.Level, GameCommon::GAME_UI_HERO_MAX_LEVEL);
    Limit(hero.Card);
  }

  auto& deck = record.heroSlot;
  // A deck hero must be owned, have a row in the table and fill one slot only. HeroSlotGet throws
  // for a hero that the table lacks.
  const auto fitsIn = [&](Hero id) {
    return record.hero.contains(id) && table.FindCharacterById(ToInt(id)) &&
           std::ranges::count(deck, id) == 1;
  };
  if (std::ssize(deck) != GameCharacterManager::HeroSlotCount() || !std::ranges::all_of(deck, fitsIn)) {
    deck = DefaultDeck();
  }
}

void RepairStages(PlayerRecord& record, const GameStageManager& table) {
  constexpr int kFirst = GameCommon::GAME_TUTORIAL_HERO_STAGE;
  constexpr int kEquipTutorial = GameCommon::GAME_TUTORIAL_EQUIP_STAGE;

  // One past the last stage stays legal. Where the table has no row for the stage, highestRecord
  // drops to 0 below.
  record.stage = std::clamp(record.stage, kFirst, GameCommon::GAME_STAGE_MAX + 1);
  if (record.stage == kEquipTutorial) record.stage = GameCommon::GAME_TUTORIAL_HERO_NEXT_STAGE;

  // Judged against record.stage after its own repair, so the two lines above must run first.
  const bool reached = record.stageCurrent == kEquipTutorial
                           ? record.stage >= GameCommon::GAME_TUTORIAL_EQUIP_NEXT_STAGE
                           : record.stageCurrent >= kFirst && record.stageCurrent <= record.stage;
  if (!reached) record.stageCurrent = record.stage;

  const StageInfo* frontier = table.GetByStage(record.stage);
  Limit(record.highestRecord, frontier ? frontier->waveCount : 0);

  std::erase_if(record.waveChest, [&](const std::string& id) {
    // The id has to parse before chest->stage is read; the short circuit keeps an empty optional
    // from being dereferenced.
    const std::optional<WaveChest> chest = WaveChest::FromId(id);
    return !chest || !table.GetByStage(chest->stage);
  });
  DropRepeats(record.waveChest, std::identity());
}

void RepairMissions(PlayerRecord& record, const LobbyTables& tables) {
  for (auto& [type, list] : record.mission) {
    // Repeats go before the cut, or they would take the places of other missions: with room for 3,
    // the list A, A, B, C keeps A, B, C.
    DropRepeats(list, &MissionValues::Mission);
    // Taking the smaller size lets resize shorten the list but never pad it.
    list.resize(std::min<std::size_t>(list.size(), GameCommon::GAME_MISSION_COUNT.at(type)));
    for (MissionValues& entry : list) {
      Limit(entry.Progress, tables.MissionMaxProgressGet(MissionData::Id(type, entry.Mission)));
      Limit(entry.Refresh, GameCommon::GAME_MISSION_REFRESH_COUNT);
      // RowStatus takes only 1 as claimed, so a stored 2 has to come down to 1.
      Limit(entry.GotReward, 1);
    }
    Limit(record.missionBadge.at(type));
    Limit(record.missionReward.at(type), static_cast<int>(GameCommon::GAME_MISSION_CHEST.at(type).size()));
  }

  Limit(record.passBadge.at(PassType::Normal));
  Limit(record.passRewardFree.at(PassType::Normal), PlayerDataManager::PassLevelMax());
  Limit(record.passRewardPremium.at(PassType::Normal), PlayerDataManager::PassLevelMax());
}

void RepairStartChallenge(PlayerRecord& record, const LobbyTables& tables) {
  for (StartChallengeType day : EnumValues<StartChallengeType>()) {
    const auto rowOf = [&](const StartChallengeValues& entry) {
      return tables.startChallengeDatas.Find(StartChallengeData::Id(day, entry.StartChallenge));
    };
    auto& list = record.startChallenge.at(day);
    // Entries without a row must go first, because the loop below dereferences rowOf unchecked.
    std::erase_if(list, std::not_fn(rowOf));
    DropRepeats(list, &StartChallengeValues::StartChallenge);
    for (StartChallengeValues& entry : list) {
      Limit(entry.Progress, rowOf(entry)->goal);
      Limit(entry.GotReward, 1);
    }
  }
  Limit(record.startChallengeBadge);
  Limit(record.startChallengeReward, static_cast<int>(GameCommon::GAME_START_CHALLENGE_CHEST.size()));
}

void RepairMail(std::vector<Mail>& mail) {
  int welcomeMails = 0;
  int noonMails = 0;
  std::erase_if(mail, [&](const Mail& entry) {
    return entry.mailType == MailType::OneTime ? ++welcomeMails > 1 : ++noonMails > kMailMax;
  });
}

}  // namespace

bool RepairRecord(PlayerDataSafe& record, PlayerApp& app) {
  const PlayerDataSafe before = record;

  for (auto& [goods, balance] : record.goods) Limit(balance);
  RepairHeroes(record, app.characterManager());
  RepairStages(record, app.stageManager());
  RepairMissions(record, app.lobbyTables());
  RepairStartChallenge(record, app.lobbyTables());
  RepairMail(record.mail);
  Limit(record.chestLevelExp);
  Limit(record.shopGem, kCounterMax);
  Limit(record.shopGold, kCounterMax);
  Limit(record.rouletteRemain, GameCommon::GAME_ROULETTE_REWARD_COUNT);
  Limit(record.debugTotalSeconds);
  // An offset out of range is marked as unmeasured and not clamped, since a bound would pass for a
  // real time zone.
  if (record.utcOffset < -kUtcOffsetMax || record.utcOffset > kUtcOffsetMax) {
    record.utcOffset = kUtcOffsetUnmeasured;
  }

  return record != before;
}

}  // namespace tb
