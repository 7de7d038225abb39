/*
 * Builds a private game, damages one of its inputs, boots it and sorts the end into refused, lobby
 * or battle; any other end throws. A trial announces its damage, goes through Boot and, if the
 * game takes it, through Play, which visits the lobby, tries a battle and then fails on logged
 * problems. The embedded server's requests pass through Answer, which puts the trial's record into
 * good login replies and lets a waiting tamper function spoil one reply. So `stored_` and
 * `tamper_` must be set before the call they are meant for.
 */
#include "tools/mutate/trials.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "app/game_manager.hpp"
#include "common/scene_names.hpp"
#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time.hpp"
#include "player/player_data_manager.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/game.hpp"
#include "tools/driver/target.hpp"

namespace tb::mutate {
namespace {

namespace fs = std::filesystem;
using driver::Failure;
using driver::Json;

struct TableFile {
  std::string_view name;
  /// The taps that lead to where the lobby shows it.
  std::string_view visit;
};

// A table without taps leaves `visit` empty, and Play then draws a place from kVisits.
constexpr TableFile kTables[] = {{"data-ally.csv", "@HeroClick"},
                                 {"data-enemy.csv"},
                                 {"data-item.csv"},
                                 {"data-ability.csv"},
                                 {"data-stage.csv"},
                                 {"data-wave-common.csv"},
                                 {"data-wave-detail.csv"},
                                 {"data-chest-level.csv", "@ShopClick"},
                                 {"data-mission.csv", "@MissionClick"},
                                 {"data-pass.csv", "@PassClick"},
                                 {"data-start-challenge.csv", "@StartChallengeClick"},
                                 {"data-roulette.csv", "@RouletteClick"}};
// Taps within one entry are parted by spaces and made in order, so the mail entry opens the menu
// first.
constexpr std::string_view kVisits[] = {
    "@HeroClick",     "@ShopClick",           "@MissionClick",   "@PassClick",
    "@RouletteClick", "@StartChallengeClick", "GameUIPlayChest", "@MoreMenuClick @MailClick"};
// Compared with the end of a request's path.
constexpr std::string_view kCalls[] = {"authenticate", "login", "save2", "time"};
constexpr int kOddStatuses[] = {0, 204, 302, 400, 401, 403, 409, 500, 999};

/// One battle in so many is played to its end.
constexpr int kWholeBattleOdds = 40;
constexpr float kGlimpseSeconds = 8;

driver::Options OptionsFor(const fs::path& data, std::uint64_t seed, const std::string& record) {
  for (const fs::path& entry : fs::directory_iterator(FolderBesideProgram("data"))) {
    if (entry.filename() == "tables") {
      // Table writes into this folder, and through a link it would change the tables that other
      // trials copy. Without options, fs::copy takes the files directly inside but not the
      // contents of folders below.
      fs::copy(entry, data / entry.filename());
    } else {
      fs::create_symlink(entry, data / entry.filename());
    }
  }
  // The stage stays bare until the trial has put its damage in place and boots the game.
  return {.data = data, .seed = seed, .scene = "", .record = record};
}

/// An odd number may well be too long for its label, an odd name has no text or picture, and a slot of the
/// wheel may stay empty: the game plays on, and the log says which.
bool IsBlemish(std::string_view problem) {
  // The comparison heeds case: "Missing " covers whatever follows it, while in lower case only
  // "missing glyph" is let through.
  return problem.starts_with("text leaves its box") ||
         problem.starts_with("The roulette table has no segment") || problem.starts_with("Missing ") ||
         problem.starts_with("missing glyph");
}

void ExpectNoProblems() {
  std::vector<std::string> problems = Problems::Take();
  std::erase_if(problems, IsBlemish);
  if (!problems.empty()) throw Failure(fmt::format("{}", fmt::join(problems, "; ")));
}

}  // namespace

Json Trial::WrittenRecord(const std::string& record) {
  driver::Driver driver({.record = record});
  driver.Run("boot");
  Json written = driver.Run("record");
  // The problem list is shared by the whole process, so what this run logged must not be charged
  // to the first trial.
  Problems::Take();
  return written;
}

// Members are set up in the order the class declares them, and this relies on it: `data_` must
// exist before OptionsFor fills its folder, and `record` is dumped for `driver_` before it is
// moved into `record_`.
Trial::Trial(Json record, std::uint64_t seed, Announce announce)
    : announce_(std::move(announce)),
      driver_(OptionsFor(data_.path(), seed, record.dump())),
      record_(std::move(record)) {
  Intercept();
}

std::string Trial::Trace() {
  // Draws from a local copy, so that asking for the trace does not advance the game's own
  // generator.
  Random rules = Random::Rules();
  // Frame, next draw and hash of the stored record. std::hash may differ between standard
  // libraries, so only traces of the same build compare.
  return fmt::format("{}/{:08x}/{:016x}", Time::frame(), rules.Range(0, std::numeric_limits<int>::max()),
                     std::hash<std::string>{}(driver_.game().StoredRecord().value_or("")));
}

void Trial::Intercept() {
  // The hook keeps `this`, so a trial must stay where it was built.
  driver_.game().embedded().fault.intercept = [this](const server::Request& request) {
    return Answer(request);
  };
}

server::Response Trial::Answer(const server::Request& request) {
  // The server handles the request before anything is changed, so its own state moves on even when
  // the game gets a spoiled reply.
  server::Response response = driver_.game().embedded().server().Handle(request);
  savesSinceLogin_ += request.path.ends_with("save2");
  if (request.path.ends_with("login") && response.status == server::StatusCode::Ok) {
    Json reply = Json::parse(response.body);
    // The record goes in as a string, not as an object, so even one that is no longer valid JSON
    // reaches the game.
    reply["playerData"] = stored_;
    response.body = reply.dump(-1, ' ', false, Json::error_handler_t::replace);
    savesSinceLogin_ = 0;
  }
  // The exchange empties `tamper_` before the call, so one reply is hit and no more; Reply also
  // reads the empty function as proof that the call came. It runs after the record is put in, so a
  // spoiled login reply may have its record damaged.
  if (tamper_ && request.path.ends_with(tamperedCall_)) std::exchange(tamper_, {})(response);
  return response;
}

// ---- The three kinds of trial

Outcome Trial::Table(Mutator& mutator) {
  const TableFile& table = mutator.OneOf(kTables);
  const std::string file = fmt::format("{}/tables/{}", data_.path(), table.name);
  const std::string original = ReadFile(file).value();
  const Mutant mutant = mutator.OfTable(original);
  announce_(fmt::format("{}: {}", table.name, mutant.change));

  if (!WriteFileAtomically(file, mutant.text)) throw Failure("cannot write " + file);
  if (Boot(RecordFor(table.name, mutant.rowKey, mutator).dump())) return Play(mutator, table.visit);
  const auto namesTable = [](const std::string& problem) {
    return problem.find(".csv") != problem.npos || problem.ends_with("is null");
  };
  // A refusal counts only if the log helps to find the cause: at least one problem must mention a
  // .csv file or end in "is null".
  if (std::ranges::none_of(Problems::Take(), namesTable)) throw Failure("the log names no table");
  return Outcome::Refused;
}

/// Puts the damaged hero into the deck, and goes to the damaged stage.
Json Trial::RecordFor(std::string_view table, const std::string& rowKey, Mutator& mutator) const {
  Json record = record_;
  // Without a number as key, as after byte damage, the deck stays as it was and the stage is drawn
  // at random.
  const std::optional<int> key = ParseInt(rowKey);
  Json& deck = record["heroSlot"];
  // A hero already in the deck is left there, so that it does not stand in two slots.
  if (key && table == "data-ally.csv" && std::ranges::count(deck, Json(*key)) == 0) deck[0] = *key;

  const bool isStage = key && (table == "data-stage.csv" || table == "data-wave-detail.csv");
  // The draw runs from -1 up to and including GAME_STAGE_MAX: if that were 100, Below(102) gives 0
  // to 101, less 1.
  const int stage = isStage ? *key : mutator.Below(GameCommon::GAME_STAGE_MAX + 2) - 1;
  record["stageCurrent"] = stage;
  record["stage"] =
      stage == GameCommon::GAME_TUTORIAL_EQUIP_STAGE ? GameCommon::GAME_TUTORIAL_EQUIP_NEXT_STAGE : stage;
  return record;
}

Outcome Trial::Record(Mutator& mutator) {
  const Mutant mutant = mutator.OfJson(record_);
  announce_("record: " + mutant.change);
  // The text may be broken JSON. On a refusal the log is dropped unread, as the error on the boot
  // screen is enough.
  if (Boot(mutant.text)) return Play(mutator);
  Problems::Take();
  return Outcome::Refused;
}

Outcome Trial::Reply(Mutator& mutator) {
  const std::string_view call = mutator.OneOf(kCalls);
  const bool isAtBoot = call == "authenticate" || call == "login";
  // For the other calls the game starts on a sound record before `tamper_` is armed, so a call
  // made during the start is not the one hit.
  if (!isAtBoot && !Boot(record_.dump())) throw Failure("a sound record was refused");

  tamperedCall_ = call;
  tamper_ = [&](server::Response& response) {
    if (mutator.OneIn(10)) response.status = server::StatusCode{mutator.OneOf(kOddStatuses)};
    const Mutant mutant = mutator.OfJson(Json::parse(response.body));
    response.body = mutant.text;
    announce_(fmt::format("{} reply, status {}: {}", call, static_cast<int>(response.status), mutant.change));
  };
  bool isTaken = true;
  if (isAtBoot) {
    isTaken = Boot(record_.dump());
  } else {
    // The hard save and the trip to the background and back give the game cause to make the call.
    // A dialog afterwards counts as a refusal.
    driver_.game().manager().player().SaveServerWait({.isHardSave = true});
    for (const char* command : {"background", "foreground", "wait 0.5"}) driver_.Run(command);
    isTaken = !IsShown(driver_, driver::kDialogMessage);
  }
  // Answer clears this when it spoils a reply; if it is still set, nothing was tested.
  if (tamper_) throw Failure("the call was never made");
  if (isTaken) return Play(mutator);
  Problems::Take();
  return Outcome::Refused;
}

// ---- Playing

/// From the bare stage by way of the boot screen, with `record` in the login's reply.
bool Trial::Boot(std::string record) {
  stored_ = std::move(record);
  driver_.engine().scenes().Load(kLoadingScene);
  driver_.Step();
  // Drops what was logged before the start, so that later checks see only this boot and what
  // follows.
  Problems::Take();
  try {
    driver_.Run("boot");
    return true;
  } catch (const Failure&) {
    // "boot" fails in the same way for a refusal and for a breakdown; only the message popup tells
    // them apart, and without it the failure is passed on.
    if (!IsShown(driver_, "popupMessage")) throw;
  }
  // Gives a game that wrongly runs on behind its error the time to show it.
  driver_.Wait(1);
  if (GameManager::IsCore()) throw Failure("the game went on after its error");
  // The count restarts at a good login, so a save seen here came after the record was handed out.
  // The test is skipped when the spoiled reply is that of "authenticate".
  if (savesSinceLogin_ > 0 && tamperedCall_ != "authenticate")
    throw Failure("a refused start saved over the record");
  return false;
}

Outcome Trial::Play(Mutator& mutator, std::string_view firstVisit) {
  // A new player is in a battle from the start.
  if (driver_.Run("recover") == "lobby") Visit(firstVisit.empty() ? mutator.OneOf(kVisits) : firstVisit);
  const bool fought = Fight(mutator);
  ExpectNoProblems();
  return fought ? Outcome::Battle : Outcome::Lobby;
}

void Trial::Visit(std::string_view controls) {
  // A control that is absent or covered is passed over, and the next one is still tried.
  for (const std::string_view control : Split(controls, " ")) TapIfThere(control);
  // The damage is all the trial tries.
  driver_.Run("monkey 8 steady");
  driver_.Run("recover");
}

/// False when there is no energy for a battle, or no stage left.
bool Trial::Fight(Mutator& mutator) {
  // TapIfThere waits a moment after the tap, which lets a dialog come up before the last test
  // looks for it.
  if (!driver::ShownBattle() && TapIfThere("battle") && IsShown(driver_, driver::kDialogMessage))
    TapIfThere("@confirmClick");
  if (!driver_.WaitUntil([] { return driver::ShownBattle() != nullptr; }, 4)) return false;
  if (mutator.OneIn(kWholeBattleOdds)) {
    driver_.Run("play casual");
    driver_.Run("recover");
  } else {
    driver_.Run("play casual 1");
    driver_.Wait(kGlimpseSeconds);
  }
  return true;
}

bool Trial::TapIfThere(std::string_view target) {
  // There is a point only if a finger would get through, so a control under a popup counts as not
  // there.
  const driver::Reach reach = driver::ReachOf(driver_, target);
  if (!reach.point) return false;
  driver::Tap(driver_, *reach.point);
  driver_.Wait(0.3f);
  return true;
}

}  // namespace tb::mutate
