// What must hold in every frame of a battle, whatever the player does.
#pragma once

#include <map>
#include <optional>

namespace tb {
class GameUICore;
}

namespace tb::driver {

class Driver;

/// Reports what is broken as a problem.
class BattleInvariants {
 public:
  void operator()(Driver& driver);

 private:
  /// By hero id: how many one-star heroes have gone into those on the field.
  using Worth = std::map<int, int>;

  /// As they stood a frame ago.
  struct Heroes {
    Worth worth;
    int made = 0;
    int rubies = 0;
  };

  void CheckMerges(const GameUICore& battle);

  std::optional<Heroes> before_;
};

}  // namespace tb::driver
