/*
 * Checks the stored form of a player record and what loading makes of it. The RecordForm tests
 * turn text into data and back without a running player, covering defaults, partial text and
 * refusals. The RecordLoad tests launch the manager on a stored text, then read its record to see
 * which values were repaired or filled in. The last one puts extreme values through the rules, one
 * member at a time.
 */
#include "engine/core/log.hpp"
#include "tests/player/player_fixture.hpp"

namespace tb {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Every member differs from a new player's.
constexpr std::string_view kFullRecord = R"({"version":8,"stage":12,
"goods":{"Xp":1,"Gold":2,"Gem":3,"Food":4,"KeyBronze":5,"KeySilver":6,"KeyGold":7,"Energy":2147483647},
"hero":{"Worker":{"Level":15,"Card":1},"Kyle":{"Level":2,"Card":2},"Browny":{"Level":3,"Card":3},
"Stacy":{"Level":4,"Card":4},"Bubble":{"Level":5,"Card":5},"John":{"Level":6,"Card":6},"Billy":{"Level":7,"Card":7},
"Robert":{"Level":8,"Card":8},"Iceman":{"Level":9,"Card":9},"Mia":{"Level":10,"Card":10},"Pain":{"Level":11,"Card":11},
"Lilly":{"Level":12,"Card":12},"Slash":{"Level":13,"Card":13},"Tai":{"Level":14,"Card":14}},
"heroSlot":[13,0,7,2,9,4],"stageCurrent":0,"highestRecord":2,"chestLevelExp":77,"waveChest":["t1","7-2","t0"],
"tutorialDone":true,"tutorialDoneMenu":{"ShopSummon":true,"HeroLevelUp":false,"HeroSlotUse":true,"TutorialHero":true,
"TutorialEquipment":false,"WaveChestGet":true,"Stage1":false,"Stage2":true,"Stage3":false,"NewMenuRoulette":true,
"NewMenuMission":false,"NewMenuStartChallenge":true,"NewMenuPass":true},
"mission":{"Daily":[{"Mission":11,"Progress":1,"Refresh":2,"GotReward":1,"RefreshTime":"2026-03-01T23:59:59.1234567"}],
"Weekly":[{"Mission":4,"Progress":0,"Refresh":0,"GotReward":0,"RefreshTime":"1973-07-12T03:01:11.02"}]},
"missionBadge":{"Daily":10,"Weekly":40},"missionReward":{"Daily":1,"Weekly":2},
"startChallenge":{"Day1":[{"StartChallenge":8,"Progress":2,"GotReward":1,"Condition":3}],"Day2":[],"Day3":[],"Day4":[],
"Day5":[{"StartChallenge":6,"Progress":900,"GotReward":0,"Condition":-1}]},
"startChallengeBadge":130,"startChallengeReward":2,"passBadge":{"Normal":55},"passRewardFree":{"Normal":3},
"passRewardPremium":{"Normal":1},"mail":[{"mailType":1,"deleteTime":"2026-02-04T10:00:00.5","rewardGot":true},
{"mailType":0,"deleteTime":"2026-03-02T12:00:00","rewardGot":false}],"rouletteRemain":2,"shopGem":1,"shopGold":3,
"rouletteTime":"2026-03-02T08:00:00","energyLastTime":"2026-03-02T08:10:00.001",
"playerStartTime":"2026-02-01T10:00:00Z","utcOffset":-5,"playerLastSaveTime":"2026-03-02T08:30:00",
"startChallengeStartTime":"2026-02-01T10:00:00.25Z","debugTotalSeconds":3600})";

// Goes through PlayerDataSafe as well as the parser and the writer, so a member lost in either
// conversion shows up in the text.
std::string ReadAndWrite(std::string_view text) {
  PlayerDataSafe record;
  EXPECT_TRUE(record.SetPlayerData(PlayerDataFromJson(text).value()));
  return ToJson(record.ToPlayerData());
}

// Texts are compared whole, so key order counts too. The tutorial menu has six entries here
// because the data is written directly; a trip through PlayerDataSafe brings it to thirteen.
TEST(RecordForm, OfANewPlayer) {
  EXPECT_EQ(
      ToJson(PlayerData()),
      R"({"version":7,"stage":-1,"goods":{"Xp":0,"Gold":100,"Gem":0,"Food":0,"KeyBronze":1,"KeySilver":0,)"
      R"("KeyGold":0,"Energy":30},"hero":{"Worker":{"Level":1,"Card":5},"Kyle":{"Level":1,"Card":0},)"
      R"("Browny":{"Level":1,"Card":0},"Stacy":{"Level":1,"Card":0},"Bubble":{"Level":1,"Card":0},)"
      R"("John":{"Level":1,"Card":0},"Billy":{"Level":2,"Card":0},"Robert":{"Level":0,"Card":0},)"
      R"("Iceman":{"Level":4,"Card":0},"Mia":{"Level":0,"Card":0},"Pain":{"Level":2,"Card":0},)"
      R"("Lilly":{"Level":2,"Card":0},"Slash":{"Level":4,"Card":0},"Tai":{"Level":4,"Card":0}},)"
      R"("heroSlot":[0,1,2,3,4,5],"stageCurrent":-1,"highestRecord":0,"chestLevelExp":0,"waveChest":[],)"
      R"("tutorialDone":false,"tutorialDoneMenu":{"ShopSummon":false,"HeroLevelUp":false,)"
      R"("HeroSlotUse":false,"TutorialHero":false,"TutorialEquipment":false,"WaveChestGet":false},)"
      R"("mission":{"Daily":[],"Weekly":[]},"missionBadge":{"Daily":0,"Weekly":0},)"
      R"("missionReward":{"Daily":0,"Weekly":0},"startChallenge":{"Day1":[],"Day2":[],"Day3":[],"Day4":[],)"
      R"("Day5":[]},"startChallengeBadge":0,"startChallengeReward":0,"passBadge":{"Normal":0},)"
      R"("passRewardFree":{"Normal":0},"passRewardPremium":{"Normal":0},"mail":[],"rouletteRemain":5,)"
      R"("shopGem":0,"shopGold":0,"rouletteTime":"1973-07-12T03:01:11.02",)"
      R"("energyLastTime":"1973-07-12T03:01:11.02","playerStartTime":"1973-07-12T03:01:11.021",)"
      R"("utcOffset":999,"playerLastSaveTime":"1973-07-12T03:01:11.023",)"
      R"("startChallengeStartTime":"1973-07-12T03:01:11.021","debugTotalSeconds":0})");
}

TEST(RecordForm, SurvivesReadingAndWriting) {
  // Parsing and dumping the literal just drops its line breaks, as ordered_json keeps the key
  // order. The dates carry fractions of different lengths, with and without a Z, and each must
  // come back as it was.
  EXPECT_EQ(ReadAndWrite(kFullRecord), Json::parse(kFullRecord).dump());
}

TEST(RecordForm, APartialTextIsAppliedOverANewPlayer) {
  EXPECT_EQ(PlayerDataFromJson("{}"), PlayerData());
  // A JSON null means that there is no record, which is not an error.
  EXPECT_EQ(PlayerDataFromJson("null"), std::nullopt);

  const Json written =
      Json::parse(ReadAndWrite(R"({"goods":{"Gem":9},"passBadge":{"Free":4},"future":[1]})"));
  // Objects are merged member by member: Gem is replaced while Gold keeps a new player's 100. The
  // unknown pass kind and the unknown top-level key are dropped, leaving the 31 known members.
  EXPECT_EQ(written["goods"]["Gem"], 9);
  EXPECT_EQ(written["goods"]["Gold"], 100);
  EXPECT_EQ(written["passBadge"].dump(), R"({"Normal":0})");
  EXPECT_EQ(written["tutorialDoneMenu"].size(), 13u);
  EXPECT_EQ(written.size(), 31u);
}

TEST(RecordForm, ABadTextIsRefusedWithItsReason) {
  // Each text is paired with a part of the message it must cause, which names the path to the bad
  // value. 2147483648 is one above the 32-bit range, and 18446744073709551615 would turn into -1
  // if it were cast to a signed type. The last text nests 100,000 lists, so reading it must not
  // use up the stack.
  const std::pair<std::string, std::string> cases[] = {
      {"[]", "playerData is no object"},
      {R"({"goods":null})", "goods is no object"},
      {R"({"mail":null})", "mail is no list"},
      {R"({"stage":"5"})", "stage is no whole number"},
      {R"({"stage":1.5})", "stage is no whole number"},
      {R"({"stage":2147483648})", "stage is too large"},
      {R"({"stage":18446744073709551615})", "stage is too large"},
      {R"({"stage":1e999})", "no JSON"},
      {R"({"tutorialDone":1})", "tutorialDone is neither"},
      {R"({"waveChest":[7]})", "waveChest[0] is no text"},
      {R"({"hero":{"Nobody":{}}})", "hero.Nobody is an unknown key"},
      {R"({"mission":{"Daily":[{},{"Mission":12}]}})", "mission.Daily[1].Mission is an unknown kind"},
      {R"({"mail":[{"mailType":-1}]})", "mailType is an unknown kind"},
      {R"({"rouletteTime":"2026-02-30T00:00:00"})", "rouletteTime is no date"},
      {R"({"stage":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       "stage is no whole number"},
  };
  for (const auto& [text, reason] : cases) {
    EXPECT_THAT([&text = text] { PlayerDataFromJson(text); },
                ::testing::ThrowsMessage<RecordError>(HasSubstr(reason)));
  }
  // Cuts the text at every seventh length, from empty to just short of whole. Without its last
  // brace the object is incomplete, so each cut must throw and not yield half a record.
  for (std::size_t length = 0; length < kFullRecord.size(); length += 7) {
    EXPECT_THROW(PlayerDataFromJson(kFullRecord.substr(0, length)), RecordError) << length;
  }
}

TEST(RecordForm, AStoredRecordThatLacksAKeyIsRefused) {
  PlayerData stored;
  // The parser fills in absent heroes, so the gap has to be made by hand. This path answers with
  // false and a log line instead of an exception.
  stored.hero.erase(Hero::Mia);
  const LogCapture log;
  EXPECT_FALSE(PlayerDataSafe().SetPlayerData(stored));
  EXPECT_TRUE(log.Contains("hero lacks Mia"));
}

using RecordLoad = PlayerTest;

TEST_F(RecordLoad, RepairsWhatPlayCouldNotHaveReached) {
  // Holds a stored text, the JSON pointer of the member to look at, and that member's text after
  // loading.
  struct Case {
    const char* stored;
    const char* member;
    const char* repaired;
  };
  // A lineup is replaced as a whole if it repeats a hero, is too short or names an id above 13.
  // Numbers move to the nearest bound, such as level 99 to 15 or stage 500 to 71. Selection 0 is
  // the equipment tutorial after stage 4, so it stands at stage 5 but becomes 3 at stage 3. Of the
  // chest names, repeats and malformed or out-of-range ones go, which leaves 2-0 and t1.
  const Case cases[] = {
      {R"({"version":6,"stage":30})", "/stage", "-1"},
      {R"({"heroSlot":[7,1,2,3,4,7]})", "/heroSlot", "[0,1,2,3,4,5]"},
      {R"({"heroSlot":[7,1,2]})", "/heroSlot", "[0,1,2,3,4,5]"},
      {R"({"heroSlot":[7,1,2,3,4,14]})", "/heroSlot", "[0,1,2,3,4,5]"},
      {R"({"heroSlot":[7,1,2,3,4,13]})", "/heroSlot", "[7,1,2,3,4,13]"},
      {R"({"hero":{"Tai":{"Level":99,"Card":-3}}})", "/hero/Tai", R"({"Level":15,"Card":0})"},
      {R"({"goods":{"Xp":-1}})", "/goods/Xp", "0"},
      {R"({"stage":500})", "/stage", "71"},
      {R"({"stage":0})", "/stage", "1"},
      {R"({"stage":3,"stageCurrent":9})", "/stageCurrent", "3"},
      {R"({"stage":3,"stageCurrent":0})", "/stageCurrent", "3"},
      {R"({"stage":5,"stageCurrent":0})", "/stageCurrent", "0"},
      {R"({"waveChest":["2-0","","x","71-0","2-3","02-0","2-0","-1-0","2-","t1","99999999999-0"]})",
       "/waveChest", R"(["2-0","t1"])"},
      {R"({"startChallenge":{"Day1":[{"StartChallenge":0},{"StartChallenge":0},{"StartChallenge":9}]}})",
       "/startChallenge/Day1", R"([{"StartChallenge":0,"Progress":0,"GotReward":0,"Condition":-1}])"},
      {R"({"passRewardFree":{"Normal":4000}})", "/passRewardFree/Normal", "100"},
      {R"({"utcOffset":2000000000})", "/utcOffset", "0"},
  };
  // With a single row in the table, the repaired Day1 list has one entry: the second copy of task
  // 0 and task 9 are both dropped.
  SetChallenge("Day1_PlayerLevel,3,,10,10");
  for (const Case& c : cases) {
    Launch(c.stored);
    EXPECT_EQ(Json::parse(ToJson(record()))[Json::json_pointer(c.member)].dump(), c.repaired) << c.stored;
  }
}

// A new record holds 999 as its offset, which loading replaces with the phone's zone. 330 minutes
// give 5, and -210 give -3 where rounding down would give -4.
TEST_F(RecordLoad, MeasuresTheTimeZoneOnceInWholeHoursTowardZero) {
  for (const auto& [zone, hours] : {std::pair{-300min, -5}, {540min, 9}, {330min, 5}, {-210min, -3}}) {
    phone.zone = zone;
    Launch();
    EXPECT_EQ(record().utcOffset, hours);
  }
  // The phone is still at -210 minutes, so a 2 here proves that a stored offset is not measured
  // again.
  Launch(R"({"utcOffset":2})");
  EXPECT_EQ(record().utcOffset, 2);
}

TEST_F(RecordLoad, MarksDatesTakenBeforeTheServersTimeArrived) {
  // Stage 5 is where a start time is first set, so loading fills it from the phone's clock. No
  // frame runs after Launch sets that clock, which is why the times match to the second.
  Launch(R"({"stage":5})");
  player->SaveServerWait({});
  const Json written = Json::parse(ToJson(record()));
  EXPECT_EQ(written["playerStartTime"], "2026-03-02T09:00:00Z");
  EXPECT_EQ(written["playerLastSaveTime"], "2026-03-02T09:00:00");
}

// Most telling under the sanitizers.
TEST_F(RecordLoad, EveryRuleWorksOnEveryExtremeValueWithNoScreen) {
  hasScreens = false;
  const Json full = Json::parse(kFullRecord);
  // Flattening maps the JSON pointer of each single value to that value. An empty list comes out
  // as one null, so it is tried with the integers like a number.
  const Json leaves = full.flatten();
  int loaded = 0;
  Problems::Take();
  for (const auto& leaf : leaves.items()) {
    // Text that is no date, such as a chest name, gets the two dates as well, and booleans get the
    // integers.
    const Json extremes = leaf.value().is_string()
                              ? Json{"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999"}
                              : Json{INT32_MIN, INT32_MAX};
    for (const Json& extreme : extremes) {
      Json stored = full;
      stored[Json::json_pointer(leaf.key())] = extreme;
      SCOPED_TRACE(leaf.key() + " = " + extreme.dump());
      // Refusing a value is a valid outcome, so that case is skipped. Another kind of exception
      // still fails the test.
      try {
        Launch(stored.dump());
      } catch (const RecordError&) {
        continue;
      }
      ++loaded;

      player->IsObrin = true;
      player->DebugAddDay();
      player->EnergyPlay();
      // The record's gold plus INT32_MAX can exceed the range, so the sum has to stop at INT32_MAX
      // instead of wrapping to a negative number.
      for (Rewards kind : EnumValues<Rewards>()) player->GoodsGive({kind, INT32_MAX, 0}, true);
      EXPECT_EQ(player->GoldGet(), INT32_MAX);
      for (GameCharacter* member : player->HeroSlotGet()) player->HeroLevelUp(*member);
      for (Mission kind : EnumValues<Mission>()) player->MissionProgressAdd(kind, INT32_MAX);
      for (MissionType type : EnumValues<MissionType>()) {
        player->MissionSort(type);
        player->MissionRewardGive(type, 0);
        player->MissionRefresh(type, 0);
      }
      for (StartChallengeType day : EnumValues<StartChallengeType>()) {
        player->StartChallengeSort(day);
        player->StartChallengeRewardGive(day, 0);
      }
      player->HighestRecordSet(false, player->StageWaveMax());
      player->StageIncrease();
      player->TimePassedUpdate();
      player->SaveHero();

      EXPECT_GE(player->LevelUpGold(), 0);
      EXPECT_GE(player->PassLevel(), 1);
      // Whatever the rules did, the record must still be one that the parser accepts and reads
      // back unchanged.
      EXPECT_EQ(PlayerDataFromJson(ToJson(record())), record().ToPlayerData());
    }
  }
  // Guards against passing with nearly all values refused and hardly a rule run.
  EXPECT_GT(loaded, 100);
  EXPECT_THAT(Problems::Take(), IsEmpty());
}

}  // namespace
}  // namespace tb
