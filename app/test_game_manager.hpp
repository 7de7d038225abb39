// For trying things out in a scene: finds the application manager by looking for it.
#pragma once

#include "app/game_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"

namespace tb {

class TestGameManager : public Component {
 public:
  static GameManager* Instance() {
    if (!_instance) _instance = engine().scenes().FindComponent<GameManager>();
    if (!_instance) Log::Info("no Singleton obj");
    return _instance.get();
  }

 private:
  static inline Handle<GameManager> _instance;
};

}  // namespace tb
