// The side features of the play screen and what they pay, by touches.
#include <fmt/core.h>

#include "app/game_manager.hpp"
#include "common/widgets/game_ui_rewards.hpp"
#include "engine/core/strings.hpp"
#include "engine/time.hpp"
#include "engine/ui/text.hpp"
#include "lobby/goals/game_ui_popup_pass.hpp"
#include "lobby/goals/roulette_reward.hpp"
#include "tests/game/lobby/lobby_fixture.hpp"
#include "tools/driver/target.hpp"

namespace tb {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

// In seconds, as `Skip` takes them: an hour is 3600 and a day 86400.
constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

/// Amounts by the name of their kind.
using Amounts = std::map<std::string, int>;

/// The clock starts on 2 March at 09:00.
class GoalsTest : public LobbyFixture {
 protected:
  /// A player whose week, season and challenge began this morning.
  void BootWith(const Json& changes = Json::object()) {
    Json record = {{"playerStartTime", "2026-03-02T05:00:00"},
                   {"startChallengeStartTime", "2026-03-02T05:00:00"},
                   {"playerLastSaveTime", "2026-03-02T08:00:00"}};
    // A merge patch joins objects member by member but replaces arrays whole, so a test that
    // passes a mission list gets exactly that list.
    record.merge_patch(changes);
    BootAt(6, record.dump().c_str());
  }

  // Builds a change for `BootWith`: daily missions in the given order, unclaimed and not yet
  // swapped. `RefreshTime` lies before the clock's start, so a swap is open at once.
  static Json Daily(std::initializer_list<std::pair<Mission, int>> progress) {
    Json list = Json::array();
    for (const auto& [kind, count] : progress) {
      list.push_back({{"Mission", ToInt(kind)},
                      {"Progress", count},
                      {"Refresh", 0},
                      {"GotReward", 0},
                      {"RefreshTime", "2026-03-01T00:00:00"}});
    }
    return {{"mission", {{"Daily", list}}}};
  }

  /// The game's clock learns of the jump when the game comes back.
  void Skip(int seconds) { Run(fmt::format("background\n skip {}\n foreground\n wait 2.5", seconds)); }

  /// Where the target is now, as a target of its own.
  std::string SpotOf(std::string_view target) {
    const glm::ivec2 pixel = driver().phone().ToPixel(driver::FirstMatch(driver(), target).rect.center());
    return fmt::format("{},{}", pixel.x, pixel.y);
  }

  /// The second tap falls on the same spot, whatever is there by then.
  void DoubleTap(std::string_view target) { Run(fmt::format("tap {0}\n tap {0}", SpotOf(target))); }

  Node& Find(std::string_view target) { return *driver::FirstMatch(driver(), target).node; }
  int Count(std::string_view target) {
    return static_cast<int>(driver::FindMatches(driver(), target).size());
  }

  // Goods count by name and hero cards by quality, summed over the heroes, as `CardNormal` or
  // `CardEpic`. A reward of cards can thus be checked by its total without knowing which heroes
  // received them.
  Amounts Wealth() {
    Amounts wealth;
    for (const Goods goods : EnumValues<Goods>())
      wealth[std::string(NameOf(goods))] = player().GoodsGet(goods);
    for (const Hero id : EnumValues<Hero>()) {
      const GameCharacter& hero = *manager().characterManager().FindCharacterById(ToInt(id));
      wealth[fmt::format("Card{}", NameOf(hero.quality))] += hero.card;
    }
    return wealth;
  }

  // Leaves out kinds that did not change, and a loss comes out negative. `before` must come from
  // `Wealth` too, since `at` throws for a kind it lacks.
  Amounts GainSince(const Amounts& before) {
    Amounts gain;
    for (const auto& [kind, amount] : Wealth()) {
      if (amount != before.at(kind)) gain[kind] = amount - before.at(kind);
    }
    return gain;
  }

  /// What the reward slots at and below a node show.
  static Amounts Shown(const Node& root) {
    Amounts shown;
    for (const GameUIRewards* slot : root.GetAllBelow<GameUIRewards>()) {
      for (const Node& icon : slot->node().At("type").children()) {
        if (!icon.activeInHierarchy()) continue;
        shown[icon.name] += std::stoi(ReplaceAll(slot->node().At<Text>("amount").text(), ",", ""));
      }
    }
    return shown;
  }

  /// Taps twice and closes the reward panel, which must show just what the player gained.
  Amounts Claim(std::string_view target) {
    const Amounts before = Wealth();
    DoubleTap(target);
    Run("until GotDimed\n wait 2");
    const Amounts shown = Shown(Find("Got/rows"));
    Run("tap GotDimed");
    EXPECT_EQ(GainSince(before), shown) << target;
    return shown;
  }

  void ExpectToSurviveARestart() {
    const Json before = Run("record");
    Run("restart\n boot");
    EXPECT_EQ(Run("record"), before);
  }
};

TEST_F(GoalsTest, EachNewMenuIsAnnouncedOnce) {
  Start(R"({"stage": 5, "stageCurrent": 5, "tutorialDone": true})");
  Run("tap @TermsAcceptAllClick");
  for (const char* menu : {"Mission", "Pass", "StartChallenge", "Roulette"}) {
    Run(fmt::format("until menuImages/{}", menu));
  }
  Run("tap @HeroClick\n tap @GameUIBottom.PlayClick\n wait 1");
  EXPECT_FALSE(IsVisible("newMenu"));
  // After a restart nothing but the stored record can tell that the menus were already announced.
  Run("restart\n until %GameUIPlay\n wait 1");
  EXPECT_FALSE(IsVisible("newMenu"));
}

TEST_F(GoalsTest, AMissionPaysItsBadgesOnceAndTheyOpenAChest) {
  BootWith(Daily({{Mission::MergeHero, 3},
                  {Mission::StageClear, 1},
                  {Mission::WaveClear, 0},
                  {Mission::MonsterKill, 0},
                  {Mission::GoldUse, 0}}));
  // `StageClear` is complete and stands on top, though it is second in the record. That unclaimed
  // reward is what lights the red dot while the badges are still at zero.
  Run("tap @MissionClick");
  EXPECT_EQ(Count("%GameUIPopupMissionItem"), 5);
  EXPECT_TRUE(IsVisible("daily/GameUIRedDot"));
  // Without enough badges a tap merely previews a chest, and opening the next preview closes the
  // one before.
  Run("tap chest0/button\n wait 0.3");
  EXPECT_EQ(Shown(Find("chest0")), Amounts({{"Gold", 50}}));
  Run("tap chest1/button\n wait 0.3");
  EXPECT_THAT(Shown(Find("chest0")), IsEmpty());

  // Pays 10 badges to the missions and 10 to the pass. The claimed row sinks to `row4` and
  // `MergeHero` moves up; its 3 of 40 is still there, so the second tap did not swap it.
  DoubleTap("@RewardGetClick");
  EXPECT_EQ(TextAt("badges/amount"), "10");
  EXPECT_EQ(Run("record")["passBadge"]["Normal"], 10);
  EXPECT_TRUE(IsVisible("row4/status/Got"));
  // The second tap fell on the swap button of the mission that moved up.
  EXPECT_EQ(TextAt("row0/content/progress/text"), "3 / 40");

  EXPECT_EQ(Claim("chest0/button"), Amounts({{"Gold", 50}}));
  Run("tap chest0/button");
  EXPECT_TRUE(IsVisible("chest0/check"));
  EXPECT_FALSE(IsVisible("GotDimed") || IsVisible("daily/GameUIRedDot"));
  ExpectToSurviveARestart();
}

TEST_F(GoalsTest, ALaterChestAlsoPaysThoseBeforeIt) {
  // The reward numbers count chests already taken. With 1 stored, a tap on `chest3` pays the
  // second, third and fourth chest together and leaves 4.
  BootWith({{"missionBadge", {{"Weekly", 170}}},
            {"missionReward", {{"Weekly", 1}}},
            {"startChallengeBadge", 530}});
  Run("tap @MissionClick\n tap @TabWeeklyClick");
  EXPECT_EQ(Claim("chest3/button"), Amounts({{"Gold", 300}, {"CardNormal", 20}, {"Gem", 150}}));
  EXPECT_EQ(Run("record")["missionReward"], Json({{"Daily", 0}, {"Weekly", 4}}));
  EXPECT_TRUE(IsVisible("weekly/selected"));

  // Nine rewards, for a panel of eight slots.
  Run("tap @CloseClick\n tap @StartChallengeClick\n events");
  EXPECT_EQ(Claim("chest7/button"),
            Amounts({{"Gold", 2800}, {"Gem", 800}, {"CardNormal", 25}, {"CardElite", 18}, {"CardEpic", 3}}));
  EXPECT_EQ(Run("record")["hero"]["Iceman"]["Card"], 3);
  EXPECT_GE(Run("record")["hero"]["Billy"]["Card"], 3);
  // The first part names the last chest of the claim by its place, the second a day's task list
  // reward.
  EXPECT_THAT(Run("events").get<std::vector<std::string>>(),
              IsSupersetOf({"StartChallenge_ChestRewardGet_Day5_4", "StartChallenge_ChestRewardGet_7_7"}));
  ExpectToSurviveARestart();
}

TEST_F(GoalsTest, TheTapThatClosesTheRewardPanelOpensNoChestUnderIt) {
  BootWith({{"missionBadge", {{"Daily", 20}}}});
  Run("tap @MissionClick");
  // The spot of `chest1` is worked out before the script runs, while the chest is still uncovered.
  // The later tap there lands on the reward panel instead. With 20 badges `chest1` could be
  // claimed too, so a tap that passed through would raise the count to 2.
  Run(fmt::format("tap chest0/button\n wait 1\n tap {}\n wait 0.1", SpotOf("chest1/button")));
  EXPECT_TRUE(IsVisible("chest1/GameUIRedDot"));
  EXPECT_EQ(Run("record")["missionReward"]["Daily"], 1);
}

TEST_F(GoalsTest, ARefreshSwapsTheTappedMissionThenWaitsAndRunsOut) {
  BootWith(Daily({{Mission::MergeHero, 10},
                  {Mission::WaveClear, 2},
                  {Mission::MonsterKill, 1},
                  {Mission::GoldUse, 1},
                  {Mission::WatchAd, 0}}));
  const auto kinds = [&] {
    std::vector<Mission> list;
    for (const auto& entry : player().playerData.mission.at(MissionType::Daily))
      list.push_back(entry.Mission);
    return list;
  };
  // The offer lifts the last mission to the top, and the fresh one sinks to the bottom.
  Run("tap @MissionClick");
  // The swap goes through an offer, and that alone moves `WatchAd` from 0 to 1 of 2. The second
  // tap must not swap again, which the count of 1 shows.
  DoubleTap("@RefreshClick#0");
  EXPECT_EQ(TextAt("row0/content/title"), Localized("mission.WatchAd"));
  EXPECT_EQ(TextAt("row0/content/progress/text"), "1 / 2");
  EXPECT_THAT(kinds(), Not(Contains(Mission::MergeHero)));
  EXPECT_EQ(TextAt("row4/status/Progress/refresh/refreshCount"), "1 / 2");

  // The wait between swaps is ten minutes: after five of them and the few seconds of `Skip`, a
  // little under 5 : 00 is left. The next five minutes free the second swap, which is also the
  // day's last.
  Skip(5 * kMinute);
  EXPECT_THAT(TextAt("row4/status/Progress/refresh/refreshTime"), StartsWith("4 : 5"));
  Run("tap @RefreshClick#4\n wait 0.2");
  EXPECT_EQ(TextAt("front/message/text"), Localized("mission.refreshPending"));
  Skip(5 * kMinute);
  Run("tap @RefreshClick#4\n wait 0.6");
  EXPECT_EQ(TextAt("row4/status/Progress/refresh/refreshCount"), "2 / 2");
  Run("tap row4/status/Progress/refresh\n wait 0.2");
  EXPECT_EQ(TextAt("front/message/text"), Localized("mission.refreshCountMax"));
}

TEST_F(GoalsTest, TheOpenMissionsFollowTheDayAndTheWeek) {
  BootWith({{"missionBadge", {{"Daily", 20}, {"Weekly", 40}}}});
  Run("tap @MissionClick");
  // The day ends at midnight, 15 hours after the clock's start at 09:00. The jump of 25 hours
  // leads to 10:00 on the 3rd, with 14 hours left: the daily badges are gone.
  EXPECT_THAT(TextAt("timer/time"), StartsWith("14:59:"));
  Skip(kDay + kHour);
  EXPECT_THAT(TextAt("timer/time"), StartsWith("13:59:"));
  EXPECT_EQ(TextAt("badges/amount"), "0");

  Run("tap @TabWeeklyClick");
  // The week runs from Monday, so at 10:00 on Tuesday the 3rd, 5 days and 14 hours remain and the
  // weekly badges still count. Six days later it is 10:00 on the next Monday, and a new week has
  // begun without them.
  EXPECT_THAT(TextAt("timer/time"), StartsWith("5d 13:59:"));
  EXPECT_TRUE(IsVisible("chest0/GameUIRedDot"));
  Skip(6 * kDay);
  EXPECT_THAT(TextAt("timer/time"), StartsWith("6d 13:59:"));
  EXPECT_FALSE(IsVisible("chest0/GameUIRedDot"));
}

TEST_F(GoalsTest, ThePassPaysBothTracksAtOnceAndStartsOverWithTheSeason) {
  BootWith({{"passBadge", {{"Normal", 50}}}, {"passRewardFree", {{"Normal", 1}}}});
  Run("tap @PassClick\n wait 0.6");
  // A season has 28 days and ends at midnight: from 09:00 on the first day, 27 days and 15 hours
  // are left. Skipping 28 whole days lands at the same hour of the next season, hence the same
  // countdown.
  EXPECT_THAT(TextAt("timer/time"), StartsWith("27d 14:59:"));
  EXPECT_EQ(Claim("@RewardGetClick"), Amounts({{"Gem", 30}, {"Gold", 450}, {"KeyBronze", 1}}));
  EXPECT_TRUE(IsVisible("premium/status/claimed"));
  EXPECT_FALSE(IsVisible("@RewardGetClick") || IsVisible("pass/GameUIRedDot"));
  ExpectToSurviveARestart();

  Run("tap @PassClick");
  Skip(28 * kDay);
  // Level and claims both start over, so the first level's rewards can be taken again.
  EXPECT_EQ(TextAt("badges/level/number"), "1");
  EXPECT_THAT(TextAt("timer/time"), StartsWith("27d 14:59:"));
  EXPECT_EQ(Claim("@RewardGetClick"), Amounts({{"Gem", 20}, {"Gold", 100}}));
}

TEST_F(GoalsTest, ThePassOpensAtItsLastLevelWithFewRows) {
  BootWith({{"passBadge", {{"Normal", 5000}}}});
  Run("tap @PassClick\n wait 0.6");
  // `line` marks the row of the current level, and the path steps up from it to read that row's
  // number. Although the pass has 100 levels, fewer than ten rows exist at a time.
  EXPECT_EQ(Find("PassRow/line").At<Text>("../level/number").text(), "100");
  EXPECT_LT(Find("middle").GetAllBelow<GameUIPopupPassRow>().size(), 10u);
  EXPECT_THAT(Claim("@RewardGetClick#2"), Not(IsEmpty()));
  // A claim from one visible row pays up to the level reached, not just that row.
  EXPECT_EQ(Run("record")["passRewardPremium"]["Normal"], 100);
}

TEST_F(GoalsTest, AChallengeTaskPaysOnceAndItsRewardsFlyToTheirCounters) {
  BootWith();
  const Amounts before = Wealth();
  Run("tap @StartChallengeClick");
  // `BootWith` starts at stage 6, so this task is already done when the screen opens.
  EXPECT_EQ(TextAt("row0/content/title"), "Clear Stage 5");
  DoubleTap("@RewardGetClick");
  Run("wait 0.2");
  // The counter still reads 0, as the badges are on their way, while ten gem icons are in flight.
  EXPECT_EQ(TextAt("badges/amount"), "0");
  EXPECT_EQ(Count("poolGoods/gem"), 10);
  // As the energy's tick would.
  manager().playerScreens()->TopDisplayUpdate();
  Run("wait 0.8");
  // The refresh in mid-flight must not leave the counter out of step: it has to agree with the
  // player's gems here and again once the badges have landed. The gain of 10 gems shows that the
  // double tap paid once.
  EXPECT_EQ(TextAt("SafeArea/gem/amount"), player().GemDisplay());
  Run("wait 0.4");
  EXPECT_EQ(TextAt("badges/amount"), "10");
  EXPECT_EQ(TextAt("SafeArea/gem/amount"), player().GemDisplay());
  EXPECT_EQ(GainSince(before), Amounts({{"Gem", 10}}));

  Run("tap chest2/button\n wait 0.3");
  EXPECT_EQ(Shown(Find("chest2")), Amounts({{"CardElite", 15}, {"CardNormal", 25}}));
  Run("tap chest5/button\n wait 0.3");
  EXPECT_THAT(Shown(Find("strip")), IsEmpty());
  ExpectToSurviveARestart();
}

TEST_F(GoalsTest, TheOpenChallengeUnlocksItsDaysAndEnds) {
  BootWith();
  Run("tap @StartChallengeClick\n tap @TabDay2Click");
  EXPECT_TRUE(IsVisible("day1/selected"));
  // Fourteen days from 05:00 on the 2nd end at 05:00 on the 16th. At 09:00 that leaves 13 days and
  // 20 hours, less a few seconds, so the hours are shown as 19.
  EXPECT_EQ(TextAt("timer/time"), "13d 19H");
  // Leads to 04:00 on the 3rd, an hour short of the second day: challenge days turn at the hour of
  // the start, not at midnight.
  Skip(19 * kHour);
  EXPECT_TRUE(IsVisible("day2/lock"));
  // Past 05:00, with no reset on the way.
  Skip(2 * kHour);
  EXPECT_FALSE(IsVisible("day2/lock"));
  Run("tap @TabDay2Click");
  EXPECT_TRUE(IsVisible("day2/selected") && IsVisible("day3/lock"));

  // Now it is 06:00 on the 15th, 23 hours before the end. A day later the screen stays open and
  // says that the event is over; after one more day the screen and its button are gone.
  Skip(12 * kDay);
  EXPECT_THAT(TextAt("timer/time"), StartsWith("22:59:"));
  Skip(kDay);
  EXPECT_EQ(TextAt("timer/time"), Localized("event.time.ended"));
  Skip(kDay);
  EXPECT_FALSE(IsVisible("%GameUIPopupStartChallenge") || IsVisible("@StartChallengeClick"));
}

TEST(RouletteTest, ABorderBelongsToTheSegmentThatTheWheelIsLeaving) {
  // Eight segments are 45 degrees wide, with segment 0 centred on angle 0, so the borders lie at
  // 22.5 and every 45 degrees after. Numbers fall as the angle grows: 22.5 still gives 0 and 22.6
  // gives 7. On the far side 337.5 is the last angle of segment 1, and 337.6 is back in 0.
  const std::pair<float, int> cases[] = {{0, 0}, {22.5f, 0}, {22.6f, 7}, {337.5f, 1}, {337.6f, 0}};
  for (const auto& [angle, segment] : cases) EXPECT_EQ(RouletteReward::SegmentAt(angle, 8), segment) << angle;
}

TEST_F(GoalsTest, FiveSpinsADayPayWhatIsDrawnUnderThePointer) {
  BootWith();
  Run("tap @RouletteClick");
  for (int left = 5; left > 0; --left) {
    EXPECT_EQ(TextAt("remain/text"), Localized("roulette.remain", {std::to_string(left)}));
    // The day's first spin is free and the other four go through an offer.
    EXPECT_TRUE(IsVisible(left == 5 ? "spin/free" : "spin/offer"));
    const Amounts paid = Claim("@StartSpin");
    const auto distance = [&](const GameUIRewards* slot) {
      return glm::distance(slot->node().position(), Find("pointer").position());
    };
    // Takes the slot whose centre is nearest to the pointer once the wheel has stopped. The
    // payment is thus checked against the picture the player sees and not against the number that
    // was drawn.
    EXPECT_EQ(paid,
              Shown(std::ranges::min(Find("wheel").GetAllBelow<GameUIRewards>(), {}, distance)->node()));
    // Passes the five minutes of rest that follow a spin; until then the button is not there to
    // tap.
    Skip(5 * kMinute);
  }
  Run("tap @StartSpin\n wait 0.2");
  EXPECT_EQ(TextAt("front/message/text"), "룰렛 횟수가 부족합니다.");
  EXPECT_EQ(Run("record")["rouletteRemain"], 0);

  Skip(kDay);
  EXPECT_TRUE(IsVisible("spin/free"));
}

TEST_F(GoalsTest, TheWheelCannotBeLeftWhileItTurnsAndARestartDoesNotSkipItsRest) {
  BootWith();
  Run("tap @RouletteClick\n tap @StartSpin");
  EXPECT_EQ(TextAt("resting/label"), "5 : 00");
  // The wheel is still turning, so neither tap may close the screen.
  DoubleTap("RouletteReward/close");
  EXPECT_TRUE(IsVisible("wheel"));
  Run("tap GotDimed");
  ExpectToSurviveARestart();
  Run("tap @RouletteClick");
  EXPECT_FALSE(IsVisible("@StartSpin"));
  // The rest began with the spin and is stored, so it goes on counting down across the restart.
  EXPECT_THAT(TextAt("resting/label"), StartsWith("4 : "));
}

// As when a battle behind the lobby has stopped game time.
TEST_F(GoalsTest, TheWheelAndItsRewardPanelLetGoWhileGameTimeStandsStill) {
  BootWith();
  Run("tap @RouletteClick");
  // Stops scaled time. The spin and both closings have to run on unscaled time, or the script
  // would hang on a wheel that does not turn.
  Time::SetScale(0);
  Run("tap @StartSpin\n tap GotDimed\n tap RouletteReward/close");
  EXPECT_FALSE(IsVisible("wheel"));
}

TEST_F(GoalsTest, ASpinThatIsCutShortIsStillPaid) {
  BootWith();
  int left = 5;
  // The free spin, and then one through an offer.
  for (const char* restart : {"restart", "restart kill"}) {
    const Amounts before = Wealth();
    // One second into the spin the reward panel has not come up yet, so the reward must have been
    // stored without it.
    Run("wait 4\n tap @RouletteClick\n tap @StartSpin\n wait 1");
    EXPECT_FALSE(IsVisible("GotDimed"));
    Run(fmt::format("{}\n boot", restart));
    // Counts down along with the record: 4 after the first round, 3 after the second.
    EXPECT_EQ(Run("record")["rouletteRemain"], --left);
    // One spin pays one kind, so exactly one entry means that the reward was neither lost nor
    // joined by another.
    EXPECT_EQ(GainSince(before).size(), 1) << restart;
    Skip(5 * kMinute);
  }
}

TEST_F(GoalsTest, TheMailboxPaysEachMailOnceEvenWhenNoonReordersItWhileOpen) {
  BootWith({{"mail", {{{"mailType", 0}, {"deleteTime", "2026-03-02T12:00:00"}, {"rewardGot", false}}}}});
  Run("tap @MoreMenuClick\n tap @MailClick");
  EXPECT_EQ(TextAt("expiry/time#0"), "03/02 12:00");
  // The first mail expires, and the new one comes after the welcome mail.
  Skip(4 * kHour);
  EXPECT_EQ(TextAt("expiry/time#1"), "03/03 12:00");
  // Index 0 is claimed twice because the list moves up after the first claim. The second tap of
  // each `Claim` can fall on the mail that took its place, and must not pay that one unseen.
  EXPECT_EQ(Claim("@ClaimClick#0"), Amounts({{"KeyBronze", 10}, {"KeySilver", 1}}));
  EXPECT_EQ(Claim("@ClaimClick#0"), Amounts({{"KeyBronze", 1}, {"Gem", 20}}));
  EXPECT_TRUE(IsVisible("empty/message"));
  EXPECT_FALSE(IsVisible("@ClaimClick") || IsVisible("more/GameUIRedDot"));
  ExpectToSurviveARestart();
}

}  // namespace
}  // namespace tb
