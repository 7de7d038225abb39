// Starting and restarting the game, reading its state, and playing tricks with its clock and its server.
#include <fmt/core.h>

#include <algorithm>

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "engine/assets/localization.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time.hpp"
#include "engine/ui/ui_query.hpp"
#include "lobby/goals/game_ui_popup_mail.hpp"
#include "lobby/goals/game_ui_popup_mission.hpp"
#include "lobby/goals/game_ui_popup_pass.hpp"
#include "lobby/goals/game_ui_popup_start_challenge.hpp"
#include "lobby/goals/roulette_reward.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/heroes/game_ui_popup_hero_detail.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/popups/game_ui_popup_confirm.hpp"
#include "lobby/popups/game_ui_popup_level_up.hpp"
#include "lobby/popups/game_ui_popup_rewards_detail.hpp"
#include "lobby/shop/game_ui_popup_chest.hpp"
#include "lobby/shop/game_ui_popup_chest_level.hpp"
#include "lobby/shop/game_ui_shop.hpp"
#include "player/player_data_json.hpp"
#include "player/player_data_manager.hpp"
#include "player/record_repair.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/game.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

constexpr float kBootSeconds = 60;

/// What stands in the way of a guest at the boot screen, if anything does.
std::optional<std::string_view> BootControl(Driver& driver) {
  // The order is a ranking: when several signs show at once, the first in the list is answered.
  constexpr std::pair<std::string_view, std::string_view> kSignsAndControls[] = {
      {"popupTerms", "@TermsAcceptAllClick"},
      {"tapToContinue", "@BackgroundClick"},
      {"loginPlatform", "@LoginPlatformGuestClick"}};
  for (const auto& [sign, control] : kSignsAndControls) {
    if (IsShown(driver, sign)) return control;
  }
  return std::nullopt;
}

// Taps through the boot screen as a guest until the game is in core, then waits for the
// announcements to end. Each round of the loop waits for something it knows and answers it, so the
// time limit holds for one round and not for the whole boot.
Json BootCommand(Driver& driver, Arguments&) {
  const auto hasMessage = [&] { return IsShown(driver, "popupMessage"); };
  // A message that already shows when the command begins is dismissed, so boot can be tried again
  // after a failure. One that shows up later ends the command.
  if (hasMessage()) driver.Run("tap @MessagePopupHide");

  while (true) {
    const auto settled = [&] { return GameManager::IsCore() || hasMessage() || BootControl(driver); };
    if (!driver.WaitUntil(settled, kBootSeconds)) throw Failure("the game did not reach \"core\"");
    // Asked before the message, so a message that shows when core is reached does not count as a
    // failed boot.
    if (GameManager::IsCore()) break;
    if (hasMessage()) {
      throw Failure("the boot screen says: " + driver.Run("text popupMessage/panel/info").get<std::string>());
    }
    // BootControl has an answer here: the wait ended with neither core nor a message, and no frame
    // has run since.
    driver.Run(fmt::format("tap {}", *BootControl(driver)));
  }

  // Announcements follow one another, at most a frame or two apart.
  constexpr int kQuietFrames = 3;
  int quiet = 0;
  // One look without the menu is not enough, as the next announcement may be about to open. The
  // count goes 1, 2, 3, 4 over successive looks and only 4 passes; a menu in between sets it back
  // to 0.
  const auto isQuiet = [&] { return (quiet = IsShown(driver, "newMenu") ? 0 : quiet + 1) > kQuietFrames; };
  if (!driver.WaitUntil(isQuiet, kBootSeconds)) throw Failure("the announcements do not end");
  return {};
}

Json StateCommand(Driver& driver, Arguments&) {
  const Scenes& scenes = driver.engine().scenes();
  return {{"scene", scenes.activeName()},
          {"timeScale", Time::scale()},
          {"nodes", scenes.nodeCount()},
          {"battle", BattleState()}};
}

Json RecordCommand(Driver& driver, Arguments&) {
  GameManager& manager = driver.game().manager();
  PlayerDataManager& player = manager.player();
  PlayerDataSafe record = player.playerData;
  // Levels and cards live in the hero table, and reach the record only with a save. Looking must change
  // nothing.
  if (GameManager::IsCore()) {
    // `record` was copied before this save, so it still has the old heroes while the live record
    // gets the new ones. The swap trades them: the answer shows the current heroes, and the live
    // record has its old ones back.
    player.SaveHero();
    std::swap(record.hero, player.playerData.hero);
  }
  return Json::parse(ToJson(record));
}

// Gives null when the server has no record. Text that is not JSON comes back as a plain string, so
// a damaged record can still be looked at.
Json StoredCommand(Driver& driver, Arguments&) {
  const std::optional<std::string> text = driver.game().StoredRecord();
  if (!text) return nullptr;
  // The last argument turns exceptions off, so bad text yields a discarded value to test for.
  Json record = Json::parse(*text, nullptr, false);
  return record.is_discarded() ? Json(*text) : record;
}

Json SavedCommand(Driver& driver, Arguments&) {
  constexpr float kSaveSeconds = 30;
  const Handle<PlayerDataManager> player = driver.game().manager().player();
  const bool hasEnded = driver.WaitUntil([&] { return !player->SaveServerIsPending(); }, kSaveSeconds);
  // A dialog fails the command even when no save is pending any more, because a save can also end
  // in an error message.
  if (!hasEnded || IsShown(driver, kDialogMessage)) throw Failure("the server has not confirmed the save");
  return {};
}

// Taking the events empties the list, so each is reported once, by the first call after it was
// logged.
Json EventsCommand(Driver& driver, Arguments&) { return std::exchange(driver.game().events, {}); }

Json RestartCommand(Driver& driver, Arguments& arguments) {
  const bool kill = !arguments.empty();
  // Rest takes everything that is left, so 'restart kill now' is refused too, before anything has
  // been closed.
  if (kill && arguments.Rest({}) != "kill") throw Failure("expected 'restart' or 'restart kill'");
  // A plain restart closes the game first, as a window would. With 'kill' that step is left out,
  // and the game gets no chance to do its closing work.
  if (!kill) driver.game().Close();
  driver.Restart();
  return {};
}

TimeSpan SpanOf(double seconds) {
  constexpr std::chrono::duration<double> kLongest = std::chrono::years(100);
  // Compared while still a floating-point number: converting one that is too large for the whole
  // ticks of TimeSpan would be undefined.
  if (seconds > kLongest.count()) throw Failure("that is more than a hundred years");
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

// Runs no frame of its own, so the game meets the new time at its next Step. 'wait' instead plays
// through every frame in between.
Json SkipCommand(Driver& driver, Arguments& arguments) {
  driver.game().clock().Skip(SpanOf(arguments.Seconds()));
  return {};
}

Json FaultCommand(Driver& driver, Arguments& arguments) {
  using enum ServerFault::Kind;
  // 'expire' and 'slow' are missing here because they are no mere kinds: the first is a single act
  // on the server, the second needs a number.
  static const std::map<std::string_view, ServerFault::Kind> kKinds{
      {"none", None}, {"down", Down}, {"fail", Fail}, {"garbage", Garbage}, {"other-device", OtherDevice}};

  EmbeddedTransport& embedded = driver.game().embedded();
  const std::string_view word = arguments.Word("down, fail, garbage, slow, expire, other-device or none");
  if (word == "expire") {
    // Leaves the present fault as it is, so sessions can be ended on a server that is also slow.
    embedded.server().SessionsEnd();
  } else if (word == "slow") {
    // The whole fault is replaced, here and below, so faults do not add up: 'slow 2.5' sets a
    // delay of 2500 ms and drops an earlier 'down', and 'down' in turn drops the delay.
    embedded.fault = {.delay = std::chrono::round<std::chrono::milliseconds>(SpanOf(arguments.Seconds()))};
  } else if (kKinds.contains(word)) {
    embedded.fault = {.kind = kKinds.at(word)};
  } else {
    throw Failure(fmt::format("there is no fault '{}'", word));
  }
  return {};
}

/// Repairs are for records from outside: play itself must never make one that needs them.
void CheckRecord(Driver& driver) {
  // Looks at one frame in every kFrameRate, about once a second of game time, since each look
  // copies and examines the whole record.
  if (Time::frame() % Time::kFrameRate != 0 || !GameManager::IsCore()) return;
  GameManager& manager = driver.game().manager();
  if (!manager.playerScreens()) return;
  // The repair works on a copy. Done on the live record, it would mend the very thing that is to
  // be reported, and change the game under test.
  PlayerDataSafe record = manager.player().playerData;
  if (!RepairRecord(record, manager)) return;
  // A JSON Patch from the live record to the repaired one, so the report names just the fields
  // that differ.
  const Json repairs =
      Json::diff(Json::parse(ToJson(manager.player().playerData)), Json::parse(ToJson(record)));
  Problems::Report("broken invariant: the record needs no repair, but gets " + repairs.dump());
}

/// The questions that only the lobby asks. The settings ask theirs over a battle too.
constexpr std::string_view kLobbyQuestions[] = {"play.alreadyCleared.message", "popup.confirm.quit.message",
                                                "shop.gold.confirm.message"};

/// Whether `text` is what `localized` reads with something in each of its places, such as "{0}".
bool Fills(std::string_view text, std::string_view localized) {
  // With no place left to fill, both searches end in npos and the texts must be equal. This is
  // also where the recursion ends.
  const std::size_t open = localized.find('{');
  const std::size_t close = localized.find('}', open);
  if (close == std::string_view::npos) return text == localized;
  if (!text.starts_with(localized.substr(0, open))) return false;
  // Tries every length for the filling, from none at all to the rest of the text. For "Buy 50
  // gold?" against "Buy {0} gold?" it starts at 4, behind "Buy ", and succeeds at 6, where "
  // gold?" equals what follows the place.
  for (std::size_t filled = open; filled <= text.size(); ++filled) {
    if (Fills(text.substr(filled), localized.substr(close + 1))) return true;
  }
  return false;
}

/// The key of the lobby's question that the confirm dialog shows, if it shows one.
std::optional<std::string_view> LobbyQuestion(Driver& driver) {
  const Localization& localization = driver.engine().localization();
  for (const Match& match : FindMatches(driver, kDialogMessage)) {
    const std::optional<std::string> text = TextOf(*match.node);
    for (const std::string_view key : kLobbyQuestions) {
      const std::string* question = localization.Find(key);
      // A node without text, or a key without an entry in the localization, is passed over.
      if (text && question && Fills(*text, *question)) return key;
    }
  }
  return std::nullopt;
}

/// What of the lobby shows over a battle under way. The battle's own panels, the settings and their
/// questions, and the failures of the server may.
std::vector<std::string> LobbyOverBattle(Driver& driver) {
  if (!GameManager::IsCore()) return {};
  const GameUICore* battle = ShownBattle();
  GameManager& manager = driver.game().manager();
  // A battle whose status is End is no longer under way, so the lobby may show over it.
  if (!battle || battle->status == Status::End || !manager.playerScreens()) return {};
  std::vector<std::string> shown;
  if (manager.gameUIPlay->IsShow()) shown.emplace_back("the play screen");
  if (manager.gameUIHero->node().activeSelf()) shown.emplace_back("the hero screen");
  if (manager.gameUIShop->node().activeSelf()) shown.emplace_back("the shop");
  const GameUIPopup& popups = *manager.gameUIPopup;
  for (const Popup* popup : std::initializer_list<const Popup*>{
           popups.heroDetail.get(), popups.chest.get(), popups.levelUp.get(), popups.chestLevel.get(),
           popups.mission.get(), popups.startChallenge.get(), popups.mail.get(), popups.rouletteReward.get(),
           popups.gameUIPopupPass.get(), popups.rewardsDetail.get()}) {
    if (popup->IsActive()) shown.push_back(popup->node().name);
  }
  if (IsShown(driver, "GameUIPopup/Got")) shown.emplace_back("the reward panel");
  // Kept out of the list above because the settings use the same dialog. It counts only when its
  // text is one of the lobby's own questions.
  if (popups.confirm->IsActive()) {
    if (const std::optional<std::string_view> key = LobbyQuestion(driver)) shown.emplace_back(*key);
  }
  return shown;
}

void CheckBattleAlone(Driver& driver) {
  for (const std::string& shown : LobbyOverBattle(driver))
    Problems::Report("broken invariant: nothing of the lobby shows over a battle, but " + shown + " does");
}

/// Energy paid for a battle buys that battle, once the shutter has closed over the lobby.
class EnergyBuysABattle {
 public:
  // Compares the energy with that of the frame before. If a battle costs 5, a fall from 30 to 25
  // behind the shutter starts the clock. A battle that shows stops it, and three seconds without
  // one are reported.
  void operator()(Driver& driver) {
    GameManager* manager = GameManager::IsCore() ? &driver.game().manager() : nullptr;
    if (!manager || !manager->playerScreens()) {
      // Forgotten outside core, so the energy found after a restart is not compared with that from
      // before it.
      energy_ = paidAt_ = std::nullopt;
      return;
    }
    const int energy = manager->player().GoodsGet(Goods::Energy);
    // Asked first: once a battle shows, the payment has been met, and a fall in energy during it
    // starts nothing.
    if (ShownBattle()) {
      paidAt_.reset();
    } else if (energy_ && energy == *energy_ - PlayerDataManager::kPlayEnergy &&
               IsShown(driver, "front/shutter")) {
      paidAt_ = Time::real();
    } else if (paidAt_ && Time::real() - *paidAt_ > kLongestStartSeconds) {
      Problems::Report("broken invariant: the energy paid for a battle brings that battle");
      // Cleared after the report, so one missing battle is reported once and not on every later
      // frame.
      paidAt_.reset();
    }
    // Stored whichever branch ran, so the next comparison spans a single frame.
    energy_ = energy;
  }

 private:
  static constexpr double kLongestStartSeconds = 3;
  std::optional<int> energy_;
  std::optional<double> paidAt_;
};

}  // namespace

void AddGameCommands(Driver& driver) {
  // The checks run in this order after each frame. This one keeps its state inside the stored
  // function object, which stays with the driver through restarts.
  driver.invariants.emplace_back(EnergyBuysABattle());
  driver.invariants.emplace_back(CheckRecord);
  driver.invariants.emplace_back(CheckBattleAlone);
  // insert leaves an existing entry alone, so a name that is already taken keeps its first
  // command.
  driver.commands.insert({{"boot", BootCommand},
                          {"state", StateCommand},
                          {"record", RecordCommand},
                          {"stored", StoredCommand},
                          {"saved", SavedCommand},
                          {"events", EventsCommand},
                          {"restart", RestartCommand},
                          {"skip", SkipCommand},
                          {"fault", FaultCommand}});
}

}  // namespace tb::driver
