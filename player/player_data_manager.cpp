// The record's life: adopted at sign-in, saved after every action, left behind on the way to the boot screen.
#include "player/player_data_manager.hpp"

#include "common/preference_keys.hpp"
#include "engine/assets/preferences.hpp"
#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/scene/scenes.hpp"
#include "player/player_app.hpp"
#include "player/record_repair.hpp"
#include "player/sync/save_exchange.hpp"
#include "player/sync/time_exchange.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

int UtcOffsetOf(const DeviceClock& clock) {
  // The two readings are a moment apart, which must not cost a whole hour. Zones differ by whole minutes.
  const auto offset = std::chrono::round<std::chrono::minutes>(clock.LocalNow() - clock.UtcNow());
  return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(offset).count());
}

}  // namespace

PlayerDataManager::PlayerDataManager() = default;
PlayerDataManager::~PlayerDataManager() = default;

PlayerScreens& PlayerDataManager::screens() const { return gameManager->screensOrNone(); }

void PlayerDataManager::InitPlayerDataManager(PlayerApp& app) {
  if (gameManager != &app) {
    gameManager = &app;
    serverTime = {app.services().clock->UtcNow(), true};
    saves_ = std::make_unique<SaveExchange>(app, *this, playerData);
  }
  // The tables are about to be emptied and another player may sign in: from here on, a save would do harm.
  isLoaded = false;
  saves_->Close();
  timeRequests_ = std::make_unique<TimeExchange>(app, [this](DateTime time) { TimerInit(time); });
}

void PlayerDataManager::Load(PlayerDataSafe record) {
  Log::Info("playerData Load() start");
  saves_->Abandon();
  playerData = record.version < kRecordVersion ? PlayerDataSafe::NewPlayer() : std::move(record);
  if (RepairRecord(playerData, *gameManager))
    Log::Warning("playerData had values out of range and was repaired");

  Log::Info("playerData Load() mission");
  for (MissionType type : EnumValues<MissionType>()) MissionAddNew(type);
  StartChallengeInit();
  StartChallengeStartTimeSet();

  Log::Info("playerData Load() time");
  PlayerStartTimeSet();
  if (playerData.utcOffset == kUtcOffsetUnmeasured) {
    playerData.utcOffset = UtcOffsetOf(*gameManager->services().clock);
  }
  if (playerData.playerLastSaveTime == kUnsetTimeC) PlayerLastSaveTimeUpdate();

  Log::Info("playerData Load() hero");
  LoadHero();

  Log::Info("playerData Load() push");
  PushInit();
  PushReset();
  isLoaded = true;
  isDeleted_ = false;
}

void PlayerDataManager::AccountDelete() {
  playerData = PlayerDataSafe::NewPlayer();
  LoadHero();
  isDeleted_ = true;
}

void PlayerDataManager::SnapShotSetEmpty() {
  Preferences& preferences = engine().preferences();
  const std::string playerId = preferences.GetString(kPrefPlayerId);
  Log::Info("SnapShotSetEmpty() {}", playerId);
  preferences.SetString("SnapShot" + playerId, "");
}

void PlayerDataManager::SaveServerWait(const SaveServerRequest& request, const Callback& callback,
                                       Callback waitCallback, Callback waitFailCallback) {
  if (!isLoaded) {
    Log::Error("SaveServerWait {} has no signed-in player's record to save", NameOf(request.saveType));
  } else {
    // No reason to stop: the send renews an expired session, and tells the player if it cannot.
    if (!gameManager->IsClientLoggedIn()) Log::Info("SaveServerWait IsClientLoggedIn false");
    Log::Info("SaveServerWait {}", NameOf(request.saveType));

    // Stamping past a reset that is due would swallow it. The clock's next tick applies it, and stamps.
    if (request.saveType != SaveType::AccountDelete && !ResetIsDue()) PlayerLastSaveTimeUpdate();
    SaveHero();
    // Before the callback, which may sign out or leave the scene. The record is read only when it is sent.
    saves_->Request(request, std::move(waitCallback), std::move(waitFailCallback));
  }
  if (callback) callback();
}

void PlayerDataManager::SaveServerFlush(Callback waitCallback) {
  if (saves_) {
    saves_->Flush(std::move(waitCallback));
  } else if (waitCallback) {
    waitCallback();
  }
}

bool PlayerDataManager::SaveServerIsPending() const { return saves_ && saves_->isPending(); }

bool PlayerDataManager::SaveServerIsAwaited() const { return saves_ && saves_->isAwaited(); }

bool PlayerDataManager::SaveServerIsUnconfirmed() const { return saves_ && saves_->isUnconfirmed(); }

void PlayerDataManager::ServerTimeWait() {
  // On the way out of the scene, as after a sign-out that came back in the background, there is no clock to
  // set.
  if (engine().scenes().isChanging()) return;
  if (gameManager && gameManager->IsInitDone() && gameManager->playerScreens()) timeRequests_->Request();
}

void PlayerDataManager::OnApplicationPause(bool paused) {
  Log::Info("OnApplicationPause {}", paused);
  if (!paused) {
    ServerTimeWait();
  } else if (SaveServerIsUnconfirmed()) {
    // A game in the background may never be woken again. A failed save gets another try: its dialog may have
    // been waved away, and the player played on.
    SaveServerFlush();
  }
}

void PlayerDataManager::OnApplicationQuit() { SaveServerFlush(); }

}  // namespace tb
