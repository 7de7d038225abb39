// The game clock, and the periods measured on it: days, weeks, seasons and noons.
#include <algorithm>

#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_screens.hpp"
#include "player/rules/counter.hpp"

namespace tb {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

constexpr days kWelcomeMailLife{3};
/// The most that fast battles are believed to have put the clock ahead of the server's.
constexpr days kDriftMax{1};

/// The end of the period that holds `time`, counting periods from the date of `start`. A boundary belongs to
/// the period that it ends.
DateTime PeriodEnd(DateTime start, TimeSpan period, DateTime time) {
  const DateTime origin = DateOf(start);
  const auto periods = (time - origin + period - TimeSpan(1)) / period;
  return origin + period * std::max<TimeSpan::rep>(periods, 1);
}

}  // namespace

void PlayerDataManager::TimerInit(DateTime time) {
  serverTime = time;
  timerCoroutine.Stop();
  timerCoroutine = StartTask(TimerRun());

  if (std::ranges::count(playerData.mail, MailType::OneTime, &Mail::mailType) == 0) {
    playerData.mail.push_back({MailType::OneTime, time + kWelcomeMailLife});
  }
}

Task PlayerDataManager::TimerRun() {
  while (true) {
    co_await YieldCache::WaitForSeconds(1);
    serverTime += 1s;
    // A screen that fails to redraw must not stop the clock for good.
    Guarded("game clock", [this] {
      TimePassedUpdate();
      RouletteRedDotUpdate();
    });
  }
}

DateTime PlayerDataManager::TimerGet() const { return serverTime + DebugTimeSpan(); }
RecordTime PlayerDataManager::TimeStamp() const { return {TimerGet(), serverTime.isFromDeviceClock}; }
DateTime PlayerDataManager::LocalTimeGet() const { return ToLocal(TimerGet()); }

DateTime PlayerDataManager::ToLocal(DateTime time) const {
  return time + std::chrono::hours(playerData.utcOffset);
}

void PlayerDataManager::PlayerStartTimeSet() {
  if (!MissionIsLocked() && playerData.playerStartTime == kUnsetTimeB)
    playerData.playerStartTime = TimeStamp();
}

void PlayerDataManager::DebugAddDay() { DebugAdd(24h); }
void PlayerDataManager::DebugAddHour() { DebugAdd(1h); }
void PlayerDataManager::DebugAddMinute() { DebugAdd(1min); }
void PlayerDataManager::DebugAddSecond() { DebugAdd(1s); }

void PlayerDataManager::DebugAdd(std::chrono::seconds span) {
  if (IsObrin) CounterAdd(playerData.debugTotalSeconds, static_cast<int>(span.count()));
}

TimeSpan PlayerDataManager::DebugTimeSpan() const {
  return std::chrono::seconds(IsObrin ? playerData.debugTotalSeconds : 0);
}

DateTime PlayerDataManager::MissionNextDayGet(DateTime time) { return DateOf(time) + days(MISSON_DAY); }
DateTime PlayerDataManager::RouletteNextDayGet(DateTime time) { return DateOf(time) + days(1); }

DateTime PlayerDataManager::MissionNextWeekGet(DateTime time) const {
  return PeriodEnd(playerData.playerStartTime, days(MISSON_WEEK), time);
}

DateTime PlayerDataManager::PassNextGet(DateTime time) const {
  return PeriodEnd(playerData.playerStartTime, days(PASS_DAYS), time);
}

DateTime PlayerDataManager::MailNextLunchGet(DateTime localTime) {
  const DateTime noon = DateOf(localTime) + 12h;
  return noon >= localTime ? noon : noon + days(1);
}

DateTime PlayerDataManager::ResetNextGet(DateTime time) const {
  const DateTime lunch = time + (MailNextLunchGet(ToLocal(time)) - ToLocal(time));
  return std::min({MissionNextDayGet(time), MissionNextWeekGet(time), PassNextGet(time), lunch,
                   RouletteNextDayGet(time)});
}

bool PlayerDataManager::MissionDayPassed() const {
  return MissionNextDayGet(playerData.playerLastSaveTime) <= TimerGet();
}

bool PlayerDataManager::MissionWeekPassed() const {
  return MissionNextWeekGet(playerData.playerLastSaveTime) <= TimerGet();
}

bool PlayerDataManager::PassMonthPassed() const {
  return PassNextGet(playerData.playerLastSaveTime) <= TimerGet();
}

bool PlayerDataManager::MailLunchPassed() const {
  return MailNextLunchGet(ToLocal(playerData.playerLastSaveTime)) <= LocalTimeGet();
}

bool PlayerDataManager::RouletteDayPassed() const {
  return RouletteNextDayGet(playerData.playerLastSaveTime) <= TimerGet();
}

bool PlayerDataManager::ResetIsDue() const {
  return ResetNextGet(playerData.playerLastSaveTime) <= TimerGet();
}

void PlayerDataManager::TimePassedUpdate() {
  if (!isLoaded || isDeleted_ || !ResetIsDue()) return;

  if (MissionDayPassed()) {
    MissionReset(MissionType::Daily);
    playerData.shopGem = playerData.shopGold = 0;
    screens().ShopOffersUpdate();
    StartChallengeDisplayUpdate();
  }
  if (MissionWeekPassed()) MissionReset(MissionType::Weekly);
  if (PassMonthPassed()) PassReset();
  if (MailLunchPassed()) MailReset();
  if (RouletteDayPassed()) RouletteReset();

  PlayerLastSaveTimeUpdate();
  SaveServerWait({SaveType::MissionReset});
  screens().MissionDisplayUpdate();
  MissionRedDotUpdate();
}

// The stamp alone tells which resets have been applied, so it must never leave one of them ahead of itself.
void PlayerDataManager::PlayerLastSaveTimeUpdate() {
  RecordTime& stamp = playerData.playerLastSaveTime;
  RecordTime now = TimeStamp();
  // Exactly on a boundary, which would still count as the next one.
  if (ResetNextGet(now) == now) now += 1ms;
  // The clock ran ahead across a boundary, and the server's time has set it back.
  const bool stepsBackOverReset =
      !stamp.isFromDeviceClock && ResetNextGet(now) <= stamp && stamp - now < kDriftMax;
  if (!stepsBackOverReset) stamp = now;
}

}  // namespace tb
