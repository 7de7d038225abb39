/*
 * Builds one run in a fixed order: the data folder is checked, then the engine is made, then the
 * services are handed to the game manager and the components are registered. Close handles the
 * other end: it keeps stepping the engine while a save is pending, then tells the engine to quit.
 */
#include "app/application.hpp"

#include <filesystem>

#include "app/components.hpp"
#include "app/game_manager.hpp"
#include "common/scene_names.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr std::chrono::seconds kCloseWait{3};

const EngineConfig& Checked(const EngineConfig& config) {
  // With a dataFolder of "data" the folder looked for is "data/_game/Scenes". The check is called
  // in the initializer list, so a wrong folder throws before the engine is constructed.
  if (!std::filesystem::is_directory(config.dataFolder + "/_game/Scenes")) {
    throw std::runtime_error("the game's data is not in " + config.dataFolder);
  }
  return config;
}

}  // namespace

Application::Application(const ApplicationOptions& options, DeviceClock& clock)
    : engine_(Checked(options.engine)) {
  desktop_.emplace(options.engine.homeFolder, clock, options.services);
  GameManager::ServicesHandOver(desktop_->services());
  RegisterGameComponents(engine_.components());
}

void Application::Start() { engine_.scenes().Load(kLoadingScene); }

void Application::Close(const std::function<void()>& letFramePass) {
  if (GameManager::Instance && GameManager::Instance->isInitDone) {
    // A handle, tested again on each pass, since a step of the engine may end the manager it
    // points to.
    const Handle<PlayerDataManager> player = GameManager::Instance->playerDataManager;
    // The battle stands still: nobody is there to play it.
    Time::SetScale(0);
    player->SaveServerFlush();

    const DeviceClock& clock = *desktop_->services().clock;
    const DateTime deadline = clock.UtcNow() + kCloseWait;
    // Frames are counted too, in case the clock is set back meanwhile.
    for (auto frames = kCloseWait.count() * Time::kFrameRate; frames > 0; --frames) {
      if (!player || !player->SaveServerIsPending() || clock.UtcNow() >= deadline) break;
      engine_.Step();
      letFramePass();
    }
    if (player && player->SaveServerIsPending())
      Log::Warning("Closing before the server has confirmed the last save");
  }
  engine_.NotifyQuit();
}

}  // namespace tb
