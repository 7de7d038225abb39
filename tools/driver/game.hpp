// The game under the driver's hand, with all that outlasts a restart: the user folder, the clock, the
// server's fault.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/application.hpp"
#include "tools/driver/home_folder.hpp"
#include "tools/driver/options.hpp"
#include "tools/driver/virtual_clock.hpp"

namespace tb {
class GameManager;
}

namespace tb::driver {

class Game : public Tracked {
 public:
  explicit Game(const Options& options);
  ~Game() override;

  Engine& engine() { return application_->engine(); }
  DesktopServices& desktop() { return application_->desktop(); }
  VirtualClock& clock() { return clock_; }
  const std::string& home() const { return home_.path(); }
  /// These two throw Failure when there is none.
  GameManager& manager();
  EmbeddedTransport& embedded();

  /// Spends the time of one frame.
  void LetFramePass();
  /// As the window does when it is closed. Only the first call acts.
  void Close();
  /// Drops the game as it stands and starts it again.
  void Restart();

  /// The text of the player's record on the embedded server.
  std::optional<std::string> StoredRecord();

  /// The analytics events that nobody has taken yet.
  std::vector<std::string> events;

 private:
  void Start();
  std::string GuestAccount();

  Options options_;
  HomeFolder home_;
  VirtualClock clock_;
  /// What the build had before the options replaced it.
  BuildSwitches builtIn_;
  std::optional<Application> application_;
  bool closed_ = false;
};

}  // namespace tb::driver
