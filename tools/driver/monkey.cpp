// A player who does things at random, and never agrees to quit.
#include <algorithm>

#include "engine/assets/localization.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/scene/node.hpp"
#include "engine/screen.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/ui_query.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/finger.hpp"
#include "tools/driver/target.hpp"

namespace tb::driver {
namespace {

constexpr std::string_view kQuitQuestion = "popup.confirm.quit.message";
constexpr std::string_view kCloseHandler = ".closeClick";
constexpr int kLongestPauseFrames = 12;
constexpr int kMostTiles = 32;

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

 private:
  void LookAround() {
    const std::string* question = driver_.engine().localization().Find(kQuitQuestion);
    askedToQuit_ = false;
    controls_.clear();
    for (const Match& match : VisibleNodes()) {
      askedToQuit_ |= question && TextOf(*match.node) == StripTextTags(*question);
      if (!match.node->TryGet<Control>()) continue;
      if (const Reach reach = ReachOf(match); reach.point) controls_.push_back(*reach.point);
    }
  }

  /// While the game asks whether to quit, the only control to touch is the one that closes the question.
  bool MayTouch(Vec2 point) const {
    Node* hit = askedToQuit_ ? UiRaycast(point) : nullptr;
    const Node* control = hit ? ControlNodeOf(*hit) : nullptr;
    return !control || std::ranges::any_of(HandlersOf(*control), [](const std::string& handler) {
      return handler.ends_with(kCloseHandler);
    });
  }

  Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Screen::size(); }

  Vec2 OneOf(const std::vector<Vec2>& points) {
    return points.empty() ? Anywhere() : points[random_.Range(0, static_cast<int>(points.size()))];
  }

  std::vector<Vec2> Tiles() {
    std::vector<Vec2> tiles;
    for (int tile = 0; driver_.findTile && tile < kMostTiles; ++tile) {
      for (const Match& match : FindMatches(driver_, "tile:" + std::to_string(tile)))
        tiles.push_back(match.rect.min);
    }
    return tiles;
  }

  void TapAt(Vec2 point) {
    if (MayTouch(point)) Tap(driver_, point);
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

  void TypeWord() {
    driver_.engine().input().Type("banana");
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
  bool askedToQuit_ = false;
};

Json MonkeyCommand(Driver& driver, Arguments& arguments) {
  Monkey monkey(driver);
  for (int acts = arguments.Count("a number of acts"); acts > 0; --acts) monkey.Act();
  return {};
}

}  // namespace

void AddMonkeyCommand(Driver& driver) { driver.commands.emplace("monkey", MonkeyCommand); }

}  // namespace tb::driver
