// The game under the driver's hand, with the user folder that it runs on.
#pragma once

#include <memory>
#include <string>

#include "tools/driver/options.hpp"

namespace tb {
class Engine;
}

namespace tb::driver {

class Game {
 public:
  explicit Game(const Options& options);
  ~Game();

  Engine& engine();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tb::driver
