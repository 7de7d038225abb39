// Analytics, install attribution and the in-app update. None of them can hold up or fail the game.
#include "app/game_manager.hpp"
#include "common/game_common.hpp"
#include "engine/core/log.hpp"
#include "services/pending_call.hpp"

namespace tb {
namespace {

/// Whether there is an update is not asked here: the store's own flow decides what to offer.
Task UpdateCheck(std::shared_ptr<AppUpdateClient> client, AppUpdateMode mode) {
  Log::Info("** Start Update Check (2) **");
  // The pending call sits in the coroutine's frame, so the place its completion writes to outlives
  // the wait.
  PendingCall<AppUpdateInfo> info;
  client->InfoGet(info.completion());
  co_await info.Arrival();
  // Without an answer there is no info to start from: value() below is read only after this check.
  if (!info.ok()) co_return Log::Info("** Start Update Check Is Successful false **");
  Log::Info("** Start Update Check (3) **");

  // The branches differ in their log lines alone. The mode takes effect in UpdateStart and in the
  // last step, which only the flexible mode has.
  if (mode == AppUpdateMode::Immediate) {
    Log::Info("** Start Update Check Immediate **");
    Log::Info(" ** Start Immediate Update **");
  } else {
    Log::Info("** Start Update Check Flexible **");
    Log::Info(" ** Start Immediate Flexible **");
  }
  PendingCall<Done> update;
  client->UpdateStart(info.value(), {.mode = mode, .allowAssetPackDeletion = false}, update.completion());
  co_await update.Arrival();
  if (mode == AppUpdateMode::Flexible) client->UpdateComplete();
}

}  // namespace

void GameManager::RevealInAppUpdate(Component& obj, bool immediate) {
  if (GameCommon::QORDA_TEST) return;
  Log::Info("** Start Update Check (1) **");
  // The member and the task share ownership. A later call may replace the member while the earlier
  // task still holds its own client.
  appUpdateManager = services_->makeAppUpdateClient();
  obj.StartTask(
      UpdateCheck(appUpdateManager, immediate ? AppUpdateMode::Immediate : AppUpdateMode::Flexible));
}

void GameManager::AnalyticsCheck() {
  // False until the answer arrives, so LogEvent drops events in the meantime. They are not queued.
  analyticsAvailable = false;
  Log::Info("Checking whether analytics are available");
  const auto checked = [this](const ServiceResult<Done>& status) {
    analyticsAvailable = status.ok();
    if (!status.ok()) Log::Error("Analytics are not available: {}", status.error());
  };
  services_->analytics->AvailabilityCheck({*this, checked});
}

void GameManager::LogEvent(const std::string& name) {
  if (analyticsAvailable) Guarded("LogEvent", [&] { services_->analytics->LogEvent(name); });
}

void GameManager::AttributionConnect() {
  // Two stores only: each platform other than the iPhone, a desktop included, is reported as
  // Android.
  const bool isIPhone = services_->device->facts().platform == PlatformKind::IPhone;
  services_->attribution->Connect({.key = services_->settings.attributionKey,
                                   .cacheEvents = true,
                                   .store = isIPhone ? AppStore::IPhone : AppStore::Android});
}

void GameManager::OnApplicationPause(bool paused) {
  // Connects again on each return to the foreground. Going into the background does nothing here.
  if (!paused) AttributionConnect();
}

}  // namespace tb
