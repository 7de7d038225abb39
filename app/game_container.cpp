// The scene "core": the manager builds its world and its screens, and passes on what they ask of each other.
#include "app/game_manager.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "common/game_common.hpp"
#include "engine/assets/templates.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr Vec3 kWorldPosition{-500, 0, 0};

template <class Screen>
void Create(Handle<Screen>& screen, std::string_view templatePath, Node& container) {
  screen = Instantiate(templatePath, container).Get<Screen>();
}

}  // namespace

void GameManager::InitGameContainer() {
  Log::Info("InitGameContainer()");
  gameContainer = engine().scenes().FindByTag("GameContainer");
  Node& container = *gameContainer;
  GameCommon::RemoveAllChildren(container);

  Create(gameWorld, "_game/GameWorld", container);
  world = gameWorld->node();
  world->SetLocalPosition(kWorldPosition);
  Create(gameUICore, "_game/GameUICore", container);

  gameWorld->Init(*this);
  gameUICore->Init(*this);

  playerDataManager->EnergyRestoreInit();
  if (playerDataManager->StageGet() == GameCommon::GAME_TUTORIAL_HERO_STAGE) {
    gameUICore->CameraWait();
    gameUICore->InitGame();
  } else {
    LobbyShow();
  }
  isInitDone = true;
  playerDataManager->TimePassedUpdate();
}

bool GameManager::IsBattleShown() const { return gameUICore && gameUICore->IsShow(); }

void GameManager::Update() {}

PlayerScreens* GameManager::playerScreens() { return nullptr; }

void GameManager::LobbyHide() {}

void GameManager::LobbyShow() {}

bool GameManager::IsPlayScreenShown() const { return false; }

void GameManager::LevelUpShow() {}

void GameManager::SettingShow() {}

}  // namespace tb
