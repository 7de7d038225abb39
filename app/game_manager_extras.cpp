// What the manager offers although no screen or rule uses it.
#include "app/game_manager.hpp"
#include "common/scene_names.hpp"
#include "common/widgets/raycast_utilities.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time.hpp"

namespace tb {

bool GameManager::IsLoading() { return engine().scenes().activeName() == kLoadingScene; }

void GameManager::TouchProbe() {
  const std::optional<Touch>& touch = engine().input().touch();
  // Only the frame in which a touch begins counts, so a finger held down logs one line at most; a
  // touch that hits nothing logs none.
  if (!touch || touch->phase != TouchPhase::Began) return;
  if (const Node* hit = RaycastUtilities::UIRaycast(*touch)) Log::Info("hitObject {}", hit->name);
}

// A hidden window stops scaled time; waits in real time, such as the session's retry pause, go on.
void GameManager::OnWindowShown(bool isShown) { Time::SetScale(isShown ? 1 : 0); }

void GameManager::OnAdFailed(const std::string& reason) { Log::Info("The offer failed: {}", reason); }

}  // namespace tb
