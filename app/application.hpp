// One run of the game, from start-up to an orderly end. Whoever owns it runs its frames: the window or the
// driver.
#pragma once

#include <functional>

#include "engine/engine.hpp"
#include "services/desktop/desktop_services.hpp"

namespace tb {

struct ApplicationOptions {
  EngineConfig engine;
  DesktopOptions services;
};

class Application {
 public:
  /// Throws a std::runtime_error that says what stands in the way.
  Application(const ApplicationOptions& options, DeviceClock& clock);

  Engine& engine() { return engine_; }
  DesktopServices& desktop() { return *desktop_; }

  /// The next frame ends in the scene "loading".
  void Start();
  /// Sends a save that is still waiting, for three seconds at most. `letFramePass` spends one frame's time.
  void Close(const std::function<void()>& letFramePass);

 private:
  // Declared first, so that the scene is gone before the services that it uses.
  std::optional<DesktopServices> desktop_;
  Engine engine_;
};

}  // namespace tb
