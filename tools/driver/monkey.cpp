// A player who does things at random, and never agrees to quit.
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "battle/world/tile.hpp"
#include "engine/assets/localization.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "engine/ui/ui_query.hpp"
#include "services/net/embedded_transport.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/game.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

constexpr std::string_view kQuitQuestion = "popup.confirm.quit.message";
constexpr std::string_view kCloseHandler = ".closeClick";
constexpr int kLongestPauseFrames = 12;
constexpr int kMostTapsInARow = 14;
/// A finger, or the phone, that does not wait for a move to end.
constexpr int kFollowUpChance = 2;
constexpr int kMostFollowUps = 4;
constexpr int kMostFramesBeforeAFollowUp = 10;
/// A lift, a tunnel or a server that hiccups in the middle of a move.
constexpr int kServerFailureChance = 10;
/// As long as saves are spaced, so that one that waited its turn may go out while the server fails.
constexpr int kMostFailingFrames = 180;
constexpr ServerFault::Kind kFailures[] = {ServerFault::Kind::Fail, ServerFault::Kind::Garbage,
                                           ServerFault::Kind::OtherDevice, ServerFault::Kind::Down};

/// Puts back the kind of fault that was in force, also when the game quits under a failing server.
class FaultLift {
 public:
  FaultLift(EmbeddedTransport& embedded, ServerFault::Kind failure)
      : embedded_(embedded), before_(std::exchange(embedded.fault.kind, failure)) {}
  ~FaultLift() { embedded_.fault.kind = before_; }
  FaultLift(const FaultLift&) = delete;
  FaultLift& operator=(const FaultLift&) = delete;

 private:
  EmbeddedTransport& embedded_;
  ServerFault::Kind before_;
};

class Monkey {
 public:
  /// A `steady` monkey leaves the server as it is.
  Monkey(Driver& driver, bool steady) : driver_(driver), random_(driver.random()), steady_(steady) {}

  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {50, &Monkey::TapControl}, {3, &Monkey::HammerControl}, {8, &Monkey::TapAnywhere},
        {8, &Monkey::TapPiece},    {14, &Monkey::DragPiece},    {7, &Monkey::DragControl},
        {2, &Monkey::TypeWord},    {5, &Monkey::PressBack},     {3, &Monkey::LeaveAndReturn}};

    LookAround();
    int roll = random_.Range(0, 100);
    const auto habit =
        std::ranges::find_if(kHabits, [&](const Habit& each) { return (roll -= each.weight) < 0; });
    (this->*habit->act)();
    for (int frames = random_.Range(0, kLongestPauseFrames); frames > 0; --frames) driver_.Step();
  }

  /// How many acts began on each screen, and how many taps went to each handler.
  Json Tally() const {
    return {{"screens", screens_},
            {"handlers", handlers_},
            {"followUps", followUps_},
            {"serverFailures", serverFailures_}};
  }

 private:
  void LookAround() {
    if (failure_ && Time::frame() >= failingUntil_) failure_.reset();
    ++screens_[!GameManager::IsCore() ? "boot" : ShownBattle() ? "battle" : "lobby"];
    controls_ = LivePoints();
  }

  static std::vector<Vec2> LivePoints() {
    std::vector<Vec2> points;
    for (const LiveControl& control : LiveControls()) points.push_back(control.point);
    return points;
  }

  static std::vector<std::string> HandlersAt(Vec2 point) {
    Node* hit = UiRaycast(point);
    const Node* control = hit ? ControlNodeOf(*hit) : nullptr;
    return control ? HandlersOf(*control) : std::vector<std::string>();
  }

  bool IsAskedToQuit() const {
    const std::string* question = driver_.engine().localization().Find(kQuitQuestion);
    return question && std::ranges::any_of(FindMatches(driver_, "message"), [&](const Match& match) {
             return TextOf(*match.node) == *question;
           });
  }

  /// While the game asks whether to quit, the only control to touch is the one that closes the question.
  bool MayTouch(Vec2 point) const {
    return !IsAskedToQuit() || std::ranges::all_of(HandlersAt(point), [](const std::string& handler) {
      return handler.ends_with(kCloseHandler);
    });
  }

  Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Screen::size(); }

  Vec2 OneOf(const std::vector<Vec2>& points) {
    return points.empty() ? Anywhere() : points[random_.Range(0, static_cast<int>(points.size()))];
  }

  static std::vector<Vec2> Tiles(bool onlyTaken) {
    std::vector<Vec2> tiles;
    const GameUICore* battle = ShownBattle();
    for (int tile = 0; battle && tile < kTileCount; ++tile) {
      if (!onlyTaken || battle->gameWorld->AllyItemGetByPosition(tile))
        tiles.push_back(TilePoint(*battle, tile));
    }
    return tiles;
  }

  static std::vector<Vec2> Pieces() { return Tiles(true); }

  void TapAt(Vec2 point, bool mayFollowUp = true) {
    if (!MayTouch(point)) return;
    for (const std::string& handler : HandlersAt(point)) ++handlers_[handler.substr(0, handler.find('('))];
    Tap(driver_, point);
    // What can be touched has changed, so the tap has started a move.
    if (mayFollowUp && random_.Range(0, kFollowUpChance) == 0 && LivePoints() != controls_) FollowUp();
  }

  /// Over the frames after such a tap: a trip to the background, the back key, a tap on a control that was
  /// live before it, or now and then a server that starts to fail for a moment.
  void FollowUp() {
    ++followUps_;
    const std::vector<Vec2> before = controls_;
    for (int acts = random_.Range(1, kMostFollowUps + 1); acts > 0; --acts) {
      for (int frames = random_.Range(0, kMostFramesBeforeAFollowUp); frames > 0; --frames) {
        driver_.Step();
        if (failure_ && Time::frame() >= failingUntil_) failure_.reset();
      }
      if (random_.Range(0, kServerFailureChance) == 0 && FailServer()) continue;
      switch (random_.Range(0, 3)) {
        case 0:
          driver_.Run("background");
          driver_.Run("foreground");
          break;
        case 1:
          PressBack();
          break;
        default:
          TapAt(OneOf(before), false);
      }
    }
  }

  /// From now on every call fails, so that one that goes out in the middle of the move, such as a save that
  /// waited its turn, fails there. The acts that follow go on meanwhile, and up to three seconds later, or at
  /// the end of the command, the fault from before is in force again. Only the embedded server can be told to
  /// fail.
  bool FailServer() {
    EmbeddedTransport* embedded = steady_ ? nullptr : driver_.game().desktop().embedded();
    if (!embedded) return false;
    ++serverFailures_;
    failure_.emplace(*embedded, kFailures[random_.Range(0, static_cast<int>(std::size(kFailures)))]);
    failingUntil_ = Time::frame() + random_.Range(1, kMostFailingFrames + 1);
    return true;
  }

  void DragBetween(const std::vector<Vec2>& starts, const std::vector<Vec2>& ends) {
    const Vec2 from = OneOf(starts);
    if (MayTouch(from)) Drag(driver_, from, random_.Range(0, 5) == 0 ? Anywhere() : OneOf(ends));
  }

  void TapControl() { TapAt(OneOf(controls_)); }
  void TapAnywhere() { TapAt(Anywhere()); }
  void TapPiece() { TapAt(OneOf(Pieces())); }
  void DragControl() { DragBetween(controls_, {}); }
  /// Half of the time onto another piece.
  void DragPiece() { DragBetween(Pieces(), Tiles(random_.Range(0, 2) == 0)); }

  /// Faster than anything opens or closes.
  void HammerControl() {
    const Vec2 point = OneOf(controls_);
    for (int taps = random_.Range(2, kMostTapsInARow); taps > 0; --taps) TapAt(point);
  }

  /// Now and then the very word that deletes the account.
  void TypeWord() {
    driver_.engine().input().Type(random_.Range(0, 2) == 0 ? "banana" : "DELETE");
    driver_.Step();
  }

  void PressBack() {
    driver_.engine().input().Back();
    driver_.Step();
  }

  /// Half of the time with a finger still down.
  void LeaveAndReturn() {
    const Vec2 point = OneOf(random_.Range(0, 2) == 0 ? controls_ : Pieces());
    if (random_.Range(0, 2) == 0 && MayTouch(point)) Press(driver_, point);
    driver_.Run("background");
    driver_.Run("foreground");
  }

  Driver& driver_;
  Random& random_;
  std::vector<Vec2> controls_;
  std::map<std::string, int> screens_, handlers_;
  bool steady_;
  int followUps_ = 0, serverFailures_ = 0;
  std::optional<FaultLift> failure_;
  std::int64_t failingUntil_ = 0;
};

Json MonkeyCommand(Driver& driver, Arguments& arguments) {
  const int acts = arguments.Count("a number of acts");
  const bool steady = !arguments.empty();
  if (steady && arguments.Rest({}) != "steady") throw Failure("expected 'monkey N' or 'monkey N steady'");
  Monkey monkey(driver, steady);
  for (int left = acts; left > 0; --left) monkey.Act();
  return monkey.Tally();
}

}  // namespace

void AddMonkeyCommand(Driver& driver) { driver.commands.emplace("monkey", MonkeyCommand); }

}  // namespace tb::driver
