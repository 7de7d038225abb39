/*
 * Checks that game time brings each daily, weekly and season reset, noon mail and point of energy
 * exactly once. The short tests launch a record at a chosen moment, move the clock over a boundary
 * by frames or by a server time, and count what reaches the fake screens. The long one plays sixty
 * days of visits and compares the record with a model worked out from the calendar alone. Between
 * its visits the state travels as the last record the server received, so whatever is not saved on
 * leaving is lost to a fresh launch.
 */
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "tests/player/player_fixture.hpp"

namespace tb {
namespace {

using std::chrono::days;
using enum MissionType;

class GameClock : public PlayerTest {
 protected:
  /// Weeks and seasons count from 2 March.
  static constexpr std::string_view kPlayer =
      R"({"stage":6,"stageCurrent":6,"playerStartTime":"2026-03-02T09:00:00"})";

  int NoonMails() { return std::ranges::count(record().mail, MailType::Lunch, &Mail::mailType); }
};

TEST_F(GameClock, FollowsGameTimeAndOnlyATestersOffset) {
  Launch();
  const DateTime start = player->TimerGet();
  // Ten seconds at a scale of 1.5 give the 15 expected below, and ten more at zero add nothing.
  // The first added hour is refused because the flag is not set yet.
  Time::SetScale(1.5f);
  RunSeconds(10);
  Time::SetScale(0);
  RunSeconds(10);
  player->DebugAddHour();
  EXPECT_EQ(player->TimerGet(), start + 15s);
  player->IsObrin = true;
  player->DebugAddHour();
  EXPECT_EQ(player->TimerGet(), start + 15s + 1h);
}

TEST_F(GameClock, AWeekOrSeasonEndsWithItsBoundary) {
  // Weeks and seasons count from the midnight of the first day, not from ten o'clock: 1 March plus
  // 7 days is the 8th, and plus 28 days the 29th. A time exactly on a week's end gives that same
  // moment, while midnight given to the daily version yields the next midnight.
  Launch(R"({"playerStartTime":"2024-03-01T10:00:00"})");
  EXPECT_EQ(player->MissionNextWeekGet(At("2024-02-01T00:00:00")), At("2024-03-08T00:00:00"));
  EXPECT_EQ(player->MissionNextWeekGet(At("2024-03-08T00:00:00")), At("2024-03-08T00:00:00"));
  EXPECT_EQ(player->MissionNextWeekGet(At("2024-03-08T00:01:00")), At("2024-03-15T00:00:00"));
  EXPECT_EQ(player->PassNextGet(At("2024-03-20T00:00:00")), At("2024-03-29T00:00:00"));
  EXPECT_EQ(player->MissionNextDayGet(At("2024-03-06T00:00:00")), At("2024-03-07T00:00:00"));
}

TEST_F(GameClock, ATickExactlyOnABoundaryResetsOnceEvenWithNoSession) {
  // The first time is two seconds before 30 March, 28 days after the start, where day, week and
  // season end together. The second is two seconds before noon, when just the mail is due.
  for (const char* time : {"2026-03-29T23:59:58", "2026-03-29T11:59:58"}) {
    Launch(kPlayer, At(time));
    session = nullptr;
    // Capturing starts after the launch, so saves made by the launch itself are not counted.
    const LogCapture log;
    RunSeconds(2);
    // Asked for right on the boundary, this save must neither swallow the reset nor cause another.
    player->SaveServerWait({});
    RunSeconds(5);
    EXPECT_EQ(log.Count("SaveServerWait MissionReset"), 1) << time;
  }
  // The counts of the screens run on over both launches: one reset of each kind from the midnight
  // round and none from the noon round.
  EXPECT_EQ(screens.dailyResets, 1);
  EXPECT_EQ(screens.seasonResets, 1);
  EXPECT_EQ(NoonMails(), 1);
}

TEST_F(GameClock, ASaveBeforeTheNextTickDoesNotSwallowAReset) {
  Launch(kPlayer);
  record().rouletteRemain = 0;
  // The clock jumps past midnight without a tick, and the save stores a time from the new day
  // before the reset has run. A check that merely compared with the last save time would then find
  // nothing to do.
  player->TimerInit(At("2026-03-03T09:00:00"));
  player->SaveServerWait({SaveType::GameStart});
  RunFrames(2);
  // Taken before the reset, so this copy still has no spins left. Launching it below must make up
  // for the reset.
  const std::string stored = server.Answer().record().dump();
  RunSeconds(5);
  EXPECT_EQ(screens.dailyResets, 1);
  EXPECT_EQ(record().rouletteRemain, 5);

  // Nor when the game ends before that tick.
  Launch(stored, At("2026-03-03T09:01:00"));
  EXPECT_EQ(record().rouletteRemain, 5);
}

TEST_F(GameClock, ABoundaryCrossedAgainAfterTheServerSetTheClockBackResetsNothing) {
  Launch(kPlayer, At("2026-03-02T23:59:58"));
  RunSeconds(5);
  // Midnight was passed once already. Five seconds before it again, the ten seconds that follow
  // cross it a second time, and the count must stay at one.
  player->TimerInit(At("2026-03-02T23:59:55"));
  player->SaveServerWait({});
  RunSeconds(10);
  EXPECT_EQ(screens.dailyResets, 1);
}

TEST_F(GameClock, ALastSaveInTheFarFutureDoesNotStopTheResets) {
  Launch(R"({"playerLastSaveTime":"2030-01-01T00:00:00"})", At("2026-03-02T23:59:58"));
  player->SaveServerWait({});
  RunSeconds(5);
  EXPECT_EQ(screens.dailyResets, 1);
}

TEST_F(GameClock, TheWelcomeMailComesOnceAndANoonMailKeepsForADay) {
  phone.zone = 9h;
  // With a zone of nine hours, two o'clock is eleven in the morning for the player, so no noon
  // mail is due yet.
  Launch(kPlayer, At("2026-03-02T02:00:00"));
  player->MailOneTimeRewardGive(0);
  EXPECT_FALSE(screens.mailDot);
  // In local time these are 13:00, noon sharp, and 11:00 six days later. Each time the list holds
  // the welcome mail and a single noon mail, the old one having made way.
  for (const char* time : {"2026-03-02T04:00:00", "2026-03-03T03:00:00", "2026-03-09T02:00:00"}) {
    player->TimerInit(At(time));
    player->TimePassedUpdate();
    ASSERT_EQ(record().mail.size(), 2u) << time;
    // The added second matters at noon sharp, where the mail must last until the next noon rather
    // than end at once.
    EXPECT_EQ(record().mail[1].deleteTime, player->MailNextLunchGet(player->LocalTimeGet() + 1s));
  }
  EXPECT_TRUE(screens.mailDot);
}

/// A player who comes and goes, takes all there is at each visit, and knows by the calendar what that must
/// be.
class SixtyDays : public GameClock, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int kBadges = 10;

  /// Periods since the player's first midnight.
  std::int64_t PeriodOf(DateTime time, days length, TimeSpan shift = {}) const {
    // Counts from midnight of the first day in whole periods. For 4 March, 08:00, with a length of
    // one day, 56 hours have passed, which gives 2. The shift moves the boundary away from
    // midnight.
    return (time + shift - DateOf(start)) / length;
  }

  // A return is either a fresh launch from the stored record or a resume of the running player. On
  // a resume the phone's clock is set first, then the time request is answered, and the save comes
  // last.
  void Return(DateTime time, bool fromBackground) {
    if (!fromBackground) return Launch(stored, time);
    phone.SetClock(time);
    player->OnApplicationPause(false);
    server.Answer(Json{{"status", "ok"}, {"utcTime", ToUnixMilliseconds(time)}}.dump());
    player->SaveServerWait({});
  }

  // Expects the badges to be at zero in a new period and otherwise still full from the last visit.
  // Every kind is advanced by one, as the drawn missions are not known, and that completes each.
  // Claiming again within the same period must add nothing.
  void ClaimMissions(MissionType type, bool isNewPeriod) {
    const int count = GameCommon::GAME_MISSION_COUNT.at(type);
    ASSERT_EQ(std::ssize(record().mission[type]), count);
    EXPECT_EQ(record().missionBadge[type], isNewPeriod ? 0 : count * kBadges);
    for (Mission kind : EnumValues<Mission>()) player->MissionProgressAdd(kind, 1);
    for (int index = 0; index < count; ++index) player->MissionRewardGive(type, index);
    EXPECT_EQ(record().missionBadge[type], count * kBadges);
    if (isNewPeriod) passBadges += count * kBadges;
  }

  // Going to the background pushes out what still waits. Each answer may release a further send,
  // so the loop runs until no call is left, and the last record is the one kept.
  void Leave() {
    player->SaveServerWait({});
    player->OnApplicationPause(true);
    while (!server.calls.empty()) stored = server.Answer().record().dump();
    ASSERT_FALSE(player->SaveServerIsPending());
  }

  const DateTime start = At("2026-03-02T09:00:00");
  std::string stored = R"({"stage":6,"stageCurrent":6})";
  int passBadges = 0;
};

TEST_P(SixtyDays, NoResetIsLostOrDoubled) {
  phone.zone = std::chrono::hours(GetParam());
  SetMissionGoals(1, kBadges);
  // A goal of 9999 is out of reach, so progress keeps counting for as long as the challenge is
  // open.
  SetChallenge("Day1_MonsterKill,9999,,1,1 Day4_MonsterKill,9999,,1,1");
  Random random(GetParam());
  const LogCapture log;
  Launch(stored, start);

  DateTime last = start;
  int energy = 30, firstDayKills = 0, fourthDayKills = 0, dailyResets = 0;
  // Visits 25 and 45 follow absences of 10 and 22 days, which pass many midnights and several week
  // ends at once.
  for (int visit = 0; last < start + days(60); ++visit) {
    // The odd seconds keep a visit clear of the moment at which a point of energy falls due.
    const TimeSpan absence = (visit == 25   ? days(10)
                              : visit == 45 ? days(22)
                                            : 1h * random.Range(1, 20)) +
                             10s;
    const DateTime now = visit == 0 ? start : last + absence;
    SCOPED_TRACE(ToIsoText(now));
    if (visit > 0) Return(now, random.Range(0, 2) == 0);
    RunSeconds(4);

    const auto isNew = [&](int length, TimeSpan shift = {}) {
      return PeriodOf(now, days(length), shift) != PeriodOf(last, days(length), shift);
    };
    const bool first = visit == 0;
    // Adds one per visit at most: an absence over ten midnights is still a single reset.
    dailyResets += isNew(1);
    EXPECT_EQ(screens.dailyResets, dailyResets);

    // A point returns every twenty minutes up to 30. After an absence of five hours, 15 are added
    // to what the last visit left.
    energy = std::min<int>(30, energy + (now - last) / 20min);
    EXPECT_EQ(player->GoodsGet(Goods::Energy), energy);
    while (player->EnergyPlay()) continue;
    energy = player->GoodsGet(Goods::Energy);

    // Must come before the claims, as the badges claimed on this visit already belong to the new
    // season.
    if (isNew(28)) passBadges = 0;
    ClaimMissions(Daily, first || isNew(1));
    ClaimMissions(Weekly, first || isNew(7));
    EXPECT_EQ(record().passBadge[PassType::Normal], passBadges);

    EXPECT_EQ(record().rouletteRemain, first || isNew(1) ? 5 : 0);
    // Both are used up on each visit, so on the next one they show whether a day has turned in
    // between.
    EXPECT_EQ(record().shopGem, first || isNew(1) ? 0 : 1);
    while (record().rouletteRemain > 0) player->RouletteSpin();
    record().shopGem = 1;

    // Adding the zone and twelve hours puts the boundary at the player's noon. In zone 9, 03:00
    // plus 21 hours is midnight.
    ASSERT_EQ(NoonMails(), isNew(1, phone.zone + 12h) ? 1 : 0);
    // The welcome mail is left unclaimed at index 0, so the noon mail is at index 1.
    if (NoonMails() > 0) player->MailRewardGive(1);

    player->StartChallengeProgressAdd(StartChallenge::MonsterKill, 1);
    // The challenge is open for fourteen days from the start, and its fourth day counts only once
    // three days have passed.
    firstDayKills += now < start + days(14);
    fourthDayKills += now < start + days(14) && now >= start + days(3);
    EXPECT_EQ(player->StartChallengeProgressGet(StartChallengeType::Day1, 0), firstDayKills);
    EXPECT_EQ(player->StartChallengeProgressGet(StartChallengeType::Day4, 0), fourthDayKills);

    Leave();
    last = now;
  }
  // No absence reaches 28 days, so no season is jumped over and the period's number equals the
  // count of resets.
  EXPECT_EQ(screens.seasonResets, PeriodOf(last, days(28)));
  EXPECT_TRUE(screens.challengeHidden);
  EXPECT_FALSE(screens.dialog);
  EXPECT_FALSE(log.Contains("repaired"));
}

// The zone also seeds the random visits, so each one plays a different calendar.
INSTANTIATE_TEST_SUITE_P(TimeZones, SixtyDays, ::testing::Values(0, 9, -5, 12));

}  // namespace
}  // namespace tb
