// A player who does things at random, and never agrees to quit.
#include <algorithm>

#include "app/game_manager.hpp"
#include "battle/world/tile.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/screen.hpp"
#include "engine/ui/ui_query.hpp"
#include "tools/driver/battle/state.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

constexpr std::string_view kQuitQuestion = "popup.confirm.quit.message";
constexpr std::string_view kConfirmHandler = ".confirmClick";
constexpr int kLongestPauseFrames = 12;

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(driver.random()) {}

  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {{56, &Monkey::TapControl}, {8, &Monkey::TapAnywhere},
                                        {5, &Monkey::TapTile},     {14, &Monkey::DragTile},
                                        {7, &Monkey::DragControl}, {2, &Monkey::TypeWord},
                                        {5, &Monkey::PressBack},   {3, &Monkey::LeaveAndReturn}};

    LookAround();
    int roll = random_.Range(0, 100);
    const auto habit =
        std::ranges::find_if(kHabits, [&](const Habit& each) { return (roll -= each.weight) < 0; });
    (this->*habit->act)();
    for (int frames = random_.Range(0, kLongestPauseFrames); frames > 0; --frames) driver_.Step();
  }

  /// How many acts began on each screen, and how many taps went to each handler.
  Json Tally() const { return {{"screens", screens_}, {"handlers", handlers_}}; }

 private:
  void LookAround() {
    ++screens_[!GameManager::IsCore() ? "boot" : ShownBattle() ? "battle" : "lobby"];
    controls_.clear();
    for (const LiveControl& control : LiveControls()) controls_.push_back(control.point);
  }

  static std::vector<std::string> HandlersAt(Vec2 point) {
    Node* hit = UiRaycast(point);
    const Node* control = hit ? ControlNodeOf(*hit) : nullptr;
    return control ? HandlersOf(*control) : std::vector<std::string>();
  }

  /// While the game asks whether to quit, the one control to leave alone is the one that agrees.
  bool MayTouch(Vec2 point) const {
    const std::vector<Match> message = FindMatches(driver_, kDialogMessage);
    if (message.empty() || TextOf(*message.front().node) != GameCommon::GetString(kQuitQuestion)) return true;
    return std::ranges::none_of(
        HandlersAt(point), [](const std::string& handler) { return handler.ends_with(kConfirmHandler); });
  }

  Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Screen::size(); }

  Vec2 OneOf(const std::vector<Vec2>& points) {
    return points.empty() ? Anywhere() : points[random_.Range(0, static_cast<int>(points.size()))];
  }

  std::vector<Vec2> Tiles() {
    std::vector<Vec2> tiles;
    const GameUICore* battle = ShownBattle();
    for (int tile = 0; battle && tile < kTileCount; ++tile) tiles.push_back(TilePoint(*battle, tile));
    return tiles;
  }

  void TapAt(Vec2 point) {
    if (!MayTouch(point)) return;
    for (const std::string& handler : HandlersAt(point)) ++handlers_[handler.substr(0, handler.find('('))];
    Tap(driver_, point);
  }

  void DragBetween(const std::vector<Vec2>& starts, const std::vector<Vec2>& ends) {
    const Vec2 from = OneOf(starts);
    if (MayTouch(from)) Drag(driver_, from, random_.Range(0, 5) == 0 ? Anywhere() : OneOf(ends));
  }

  void TapControl() { TapAt(OneOf(controls_)); }
  void TapAnywhere() { TapAt(Anywhere()); }
  void TapTile() { TapAt(OneOf(Tiles())); }
  void DragControl() { DragBetween(controls_, {}); }

  void DragTile() {
    const std::vector<Vec2> tiles = Tiles();
    DragBetween(tiles, tiles);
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
    const Vec2 point = OneOf(random_.Range(0, 2) == 0 ? controls_ : Tiles());
    if (random_.Range(0, 2) == 0 && MayTouch(point)) Press(driver_, point);
    driver_.Run("background");
    driver_.Run("foreground");
  }

  Driver& driver_;
  Random& random_;
  std::vector<Vec2> controls_;
  std::map<std::string, int> screens_, handlers_;
};

Json MonkeyCommand(Driver& driver, Arguments& arguments) {
  Monkey monkey(driver);
  for (int acts = arguments.Count("a number of acts"); acts > 0; --acts) monkey.Act();
  return monkey.Tally();
}

}  // namespace

void AddMonkeyCommand(Driver& driver) { driver.commands.emplace("monkey", MonkeyCommand); }

}  // namespace tb::driver
