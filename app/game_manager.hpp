// The application, there from launch to exit. It leads from "loading" to "core" and back, holds the tables,
// the screens and the session, and is what the layers below know as their application.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/sound_manager.hpp"
#include "common/tables/lobby_tables.hpp"
#include "engine/scene/component.hpp"
#include "lobby/lobby_app.hpp"
#include "player/sync/save_server_request.hpp"
#include "services/services.hpp"

namespace tb {

class GameUIDebug;
class GameUILoading;

class GameManager : public Component, public LobbyTables, public SoundApp, public LobbyApp {
 public:
  static inline Handle<GameManager> Instance;

  GameManager();
  ~GameManager() override;

  /// Before the first scene: every manager of this engine works with these.
  static void ServicesHandOver(Services& services);

  // ---- Scene flow, session and language (game_manager.cpp)

  static void Describe(Schema<GameManager>& schema);
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void SceneInit();
  /// On every entry into "loading".
  void Init();
  static bool IsCore();
  bool IsClientLoggedIn() const override;
  void SignOut() override;
  int LanguageGet() const override;
  void LanguageSet(int index) override;
  void DestroyManager();

  // ---- The world and the screens of "core" (game_container.cpp)

  void InitGameContainer();
  bool IsBattleShown() const override;
  void DebugShow() override;

  // ---- Rewarded offers (rewarded_offer.cpp)

  /// Granted and saved at the end of this frame.
  void ShowAdRewarded(AdSettings settings) override;
  void MerchantOfferShow(std::function<void()> callback) override;

  // ---- Analytics, attribution and updates (platform_services.cpp)

  /// Dropped until the analytics service is available.
  void LogEvent(const std::string& name) override;
  /// The check runs as a task of `obj`.
  void RevealInAppUpdate(Component& obj, bool immediate);
  void OnApplicationPause(bool paused) override;

  // ---- No screen or rule uses these (game_manager_extras.cpp)

  static bool IsLoading();
  /// Logs the name of what a touch that begins in this frame hits.
  static void TouchProbe();
  static void OnWindowShown(bool isShown);
  static void OnAdOpened() {}
  static void OnAdClosed() {}
  static void OnAdFailed(const std::string& reason);

  // ---- What the layers below ask for

  Services& services() override { return *services_; }
  PlayerDataManager& player() override { return *playerDataManager; }
  SoundManager& sound() override { return *soundManager; }
  GameCharacterManager& characterManager() override { return *gameCharacterManager; }
  GameEnemyManager& enemyManager() override { return *gameEnemyManager; }
  GameItemManager& itemManager() override { return *gameItemManager; }
  GameStageManager& stageManager() override { return *gameStageManager; }
  GameAbilityManager& abilityManager() override { return *gameAbilityManager; }
  LobbyTables& lobbyTables() override { return *this; }
  GameWorld* battleWorld() override { return gameWorld.get(); }
  GameUICore* battleScreen() override { return gameUICore.get(); }
  GameServerClient* serverClient() override { return gameServerClient.get(); }
  SessionPtr serverSession() override { return gameServerSession; }
  bool IsInitDone() const override { return isInitDone; }

  Handle<PlayerDataManager> playerDataManager;
  Handle<SoundManager> soundManager;

  // Made anew on every entry into "loading". The tables are empty until the boot screen has loaded them.
  std::unique_ptr<GameCharacterManager> gameCharacterManager;
  std::unique_ptr<GameEnemyManager> gameEnemyManager;
  std::unique_ptr<GameItemManager> gameItemManager;
  std::unique_ptr<GameStageManager> gameStageManager;
  std::unique_ptr<GameAbilityManager> gameAbilityManager;
  std::unique_ptr<GameServerClient> gameServerClient;
  Handle<GameUILoading> gameUILoading;
  SessionPtr gameServerSession;

  // These go with the scene "core".
  Handle<Node> gameContainer, world;
  Handle<GameWorld> gameWorld;
  Handle<GameUICore> gameUICore;
  Handle<GameUIDebug> gameUIDebug;

  /// "core" has been built once. Never cleared.
  bool isInitDone = false;
  bool analyticsAvailable = false;

 private:
  void PublishTypeApply();
  Task LanguageInit();
  Task SessionKeepAlive();

  Task AdRewardedCoroutine();
  SaveType MissionOfferGrant(const AdSettings& offer);

  void AnalyticsCheck();
  void AttributionConnect();

  Services* services_ = nullptr;
  bool firstSceneHandled_ = false;
  bool isRewarded = false;
  std::optional<AdSettings> adSettings;
  std::shared_ptr<AppUpdateClient> appUpdateManager;
};

}  // namespace tb
