/*
 * Carries the application from launch through "loading" to "core", and keeps its session and
 * language. The first manager to wake becomes Instance and outlives its scene; later ones remove
 * themselves. Each loaded scene leads to SceneInit(): in "loading" it sets the language and lets
 * Init() make new tables and start the boot screen, in "core" it builds the game, or goes back to
 * "loading" if the session or the tables are lacking. ServicesHandOver() has to run before the
 * first Awake(). A task begun in Start() renews the server session while "core" is active.
 */
#include "app/game_manager.hpp"

#include "app/boot/game_ui_loading.hpp"
#include "battle/abilities/game_ability_manager.hpp"
#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "common/scene_names.hpp"
#include "common/tables/game_character_manager.hpp"
#include "common/tables/game_enemy_manager.hpp"
#include "common/tables/game_item_manager.hpp"
#include "common/tables/game_stage_manager.hpp"
#include "common/yield_cache.hpp"
#include "engine/assets/localization.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/assets/schema.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time.hpp"
#include "player/player_data_manager.hpp"
#include "services/pending_call.hpp"

namespace tb {
namespace {

/// A session is renewed this long before its end, which leaves time for more tries.
constexpr std::chrono::minutes kRenewalLead{10};
// With a lead of ten minutes, a pause of 30 seconds leaves room for at most about 20 tries before
// the session ends.
constexpr float kRenewalRetrySeconds = 30;

/// Templates make components out of nothing, so the engine keeps the services for them.
struct HandedServices : System {
  Services* services = nullptr;
};

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

// Only the address is kept, so the caller's services must outlive every manager.
void GameManager::ServicesHandOver(Services& services) {
  engine().system<HandedServices>().services = &services;
}

void GameManager::Describe(Schema<GameManager>& schema) {
  schema.Field("playerDataManager", &GameManager::playerDataManager)
      .Field("soundManager", &GameManager::soundManager);
}

void GameManager::Awake() {
  // Every scene brings a manager along; the first one stays.
  if (Instance) {
    node().SetActive(false);
    node().Destroy();
    return;
  }
  services_ = engine().system<HandedServices>().services;
  if (!services_) throw SceneError("the game has been handed no services");
  // OnEnable() and Start() compare against this, which keeps a surplus manager from hearing of
  // scenes or starting tasks.
  Instance = this;
  engine().scenes().KeepAcrossScenes(node());
  engine().keepScreenAwake = true;
  PublishTypeApply();
}

void GameManager::PublishTypeApply() {
  const PublishType type = GameCommon::PUBLISH_TYPE;
  Log::SetEnabled(type != PublishType::Live);
  if (type != PublishType::Live) engine().runInBackground = false;

  const BuildSettings& settings = services_->settings;
  services_->backend->TitleSet(type == PublishType::Live       ? settings.backendTitleLive
                               : type == PublishType::Personal ? settings.backendTitlePersonal
                                                               : settings.backendTitleTest);
}

void GameManager::OnEnable() {
  if (Instance == this) engine().scenes().loaded.Connect(*this, [this](const std::string&) { SceneInit(); });
}

void GameManager::OnDisable() { engine().scenes().loaded.Disconnect(*this); }

void GameManager::Start() {
  if (Instance != this) return;
  Log::Info("GameManager Start");
  AnalyticsCheck();
  // The loaded signal may already have brought the first scene to SceneInit(); the flag keeps it
  // from being set up twice.
  if (!firstSceneHandled_) SceneInit();
  AttributionConnect();
  StartTask(SessionKeepAlive());
}

void GameManager::SceneInit() {
  firstSceneHandled_ = true;
  Log::Info("SceneInit()");
  // The time scale is global, so a pause left over from the scene before would otherwise carry on.
  Time::SetScale(1);
  if (!IsCore()) {
    Log::Info("SceneLoaded() IsLoading()");
    StartTask(LanguageInit());
    return;
  }
  // The backend's sign-in outlasts a manager, but the tables do not.
  const bool canPlay = IsClientLoggedIn() && gameCharacterManager;
  Log::Info("SceneLoaded() IsClientLoggedIn() {}", canPlay);
  if (canPlay) {
    InitGameContainer();
  } else {
    engine().scenes().Load(kLoadingScene);
  }
}

Task GameManager::LanguageInit() {
  // Not a circle: a missing or out-of-range preference is replaced by the language in use, which
  // is then applied and stored.
  LanguageSet(LanguageGet());
  co_await YieldCache::WaitForSeconds(0.1f);
  Init();
}

void GameManager::Init() {
  Log::Info("GameManager Init");
  RevealInAppUpdate(*this, true);

  // Assigning destroys the tables of an earlier visit, so no reference to them may be kept across
  // "loading". They come before the calls below, because the accessors follow these pointers
  // without a check.
  gameCharacterManager = std::make_unique<GameCharacterManager>();
  gameEnemyManager = std::make_unique<GameEnemyManager>();
  gameItemManager = std::make_unique<GameItemManager>();
  gameStageManager = std::make_unique<GameStageManager>();
  gameAbilityManager = std::make_unique<GameAbilityManager>(this);

  playerDataManager->InitPlayerDataManager(*this);
  soundManager->InitSoundManager(*this);
  if (GameCommon::IS_GAME_SERVER) gameServerClient = services_->makeGameServerClient();

  const Node* bootScreen = engine().scenes().FindByTag("GameUILoading");
  if (!bootScreen) throw SceneError("the scene has no node tagged GameUILoading");
  gameUILoading = bootScreen->Get<GameUILoading>();
  gameUILoading->Init(*this);
}

bool GameManager::IsCore() { return engine().scenes().activeName() == kCoreScene; }

void GameManager::DestroyManager() {
  node().SetActive(false);
  node().Destroy();
  Instance = nullptr;
}

// The session.

bool GameManager::IsClientLoggedIn() const {
  if (!GameCommon::IS_GAME_SERVER) return services_->backend->IsClientLoggedIn();
  return gameServerSession && !gameServerSession->IsExpired(services_->clock->UtcNow());
}

Task GameManager::SessionKeepAlive() {
  // Asks whether the session will have ended ten minutes from now: one that ends at 12:00 falls
  // due at about 11:50.
  const auto isDue = [this] {
    return IsCore() && gameServerSession &&
           gameServerSession->IsExpired(services_->clock->UtcNow() + kRenewalLead);
  };
  const Wait untilDue = Wait::Until(isDue);
  // Remembers the session whose loss was already reported, so that a failure leads to one save and
  // not one every 30 seconds. Being weak, it does not keep that session alive.
  std::weak_ptr<GameServerSession> lost;

  while (true) {
    co_await untilDue;
    // A copy, because a sign-out or a new sign-in can replace the member during the wait below.
    const SessionPtr session = gameServerSession;
    PendingCall<Done> renewal;
    gameServerClient->SessionRenew(session, renewal.completion());
    co_await renewal.Arrival();
    // A renewal that succeeds but leaves the session due still goes on to the pause; otherwise the
    // loop would ask the server again at once.
    if (renewal.ok() && !isDue()) continue;

    if (!renewal.ok()) Log::Warning("The session was not renewed: {}", renewal.error());
    // Better to hear of it now than after an hour's play: a save either gets through or shows its dialog.
    if (IsCore() && session == gameServerSession && !IsClientLoggedIn() && lost.lock() != session) {
      lost = session;
      playerDataManager->SaveServerWait({});
    }
    co_await YieldCache::WaitForSecondsRealTime(kRenewalRetrySeconds);
  }
}

void GameManager::SignOut() {
  // Without a session SessionKeepAlive() has nothing due and waits for the next one.
  gameServerSession.reset();
  LoginPlatformSet(kLoginNone);
  services_->platformGames->SignOut();
}

// The language.

int GameManager::LanguageGet() const {
  const int stored = engine().preferences().GetInt(kPrefLanguage, -1);
  return stored >= 0 && stored < std::ssize(Localization::kCodes) ? stored
                                                                  : engine().localization().language();
}

void GameManager::LanguageSet(int index) {
  engine().localization().SetLanguage(index);
  // Stores what the localization reports after the change, not the index that was asked for.
  engine().preferences().SetInt(kPrefLanguage, engine().localization().language());
}

}  // namespace tb
