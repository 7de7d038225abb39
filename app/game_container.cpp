// The scene "core": the manager builds its world and its screens, and watches the back key.
#include "app/game_manager.hpp"
#include "app/game_ui_debug.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/world/game_world.hpp"
#include "common/game_common.hpp"
#include "engine/assets/templates.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/scene/scenes.hpp"
#include "lobby/bars/game_ui_bottom.hpp"
#include "lobby/bars/game_ui_top.hpp"
#include "lobby/heroes/game_ui_hero.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"
#include "lobby/shop/game_ui_shop.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

// Puts the world 500 units along negative x from the container's origin, away from the screens
// that share the container.
constexpr Vec3 kWorldPosition{-500, 0, 0};

template <class Screen>
void Create(Handle<Screen>& screen, std::string_view templatePath, Node& container) {
  screen = Instantiate(templatePath, container).Get<Screen>();
}

}  // namespace

// Works in two passes: everything is created first and initialised afterwards, so that each Init()
// finds the handles of all the others already set.
void GameManager::InitGameContainer() {
  Log::Info("InitGameContainer()");
  gameContainer = engine().scenes().FindByTag("GameContainer");
  Node& container = *gameContainer;
  // Nothing that was in the container before may stand beside the new screens.
  GameCommon::RemoveAllChildren(container);

  Create(gameWorld, "_game/GameWorld", container);
  world = gameWorld->node();
  world->SetLocalPosition(kWorldPosition);
  Create(gameUICore, "_game/GameUICore", container);
  Create(gameUIDebug, "_game/GameUIDebug", container);
  Create(gameUITop, "_game/GameUITop", container);
  Create(gameUIPlay, "_game/GameUIPlay", container);
  Create(gameUIHero, "_game/GameUIHero", container);
  Create(gameUIShop, "_game/GameUIShop", container);
  Create(gameUIBottom, "_game/GameUIBottom", container);
  Create(gameUIPopup, "_game/GameUIPopup", container);

  gameWorld->Init(*this);
  gameUICore->Init(*this);
  gameUITop->Init(*this);
  gameUIPlay->Init(*this);
  gameUIHero->Init(*this);
  gameUIShop->Init(*this);
  gameUIBottom->Init(*this);
  gameUIDebug->Init(*this);
  gameUIPopup->Init(*this);

  playerDataManager->EnergyRestoreInit();
  // On the tutorial's hero stage the player goes straight into a battle and the lobby is not
  // shown; on any other stage the lobby opens.
  if (playerDataManager->StageGet() == GameCommon::GAME_TUTORIAL_HERO_STAGE) {
    gameUICore->CameraWait();
    gameUICore->InitGame();
  } else {
    LobbyShow();
  }
  isInitDone = true;
  playerDataManager->TimePassedUpdate();
}

// The handle is tested first, so before "core" is built the answer is false and nothing null is
// followed.
bool GameManager::IsBattleShown() const { return gameUICore && gameUICore->IsShow(); }

void GameManager::Update() {
  // The lobby takes the back key only while no battle is shown; outside "core" the scene test
  // already ends the condition.
  if (engine().input().backPressed() && IsCore() && playerScreens() && !IsBattleShown()) BackKeyPress();
}

// Show() turns away a player who is no tester, so there is no check here.
void GameManager::DebugShow() { gameUIDebug->Show(); }

}  // namespace tb
