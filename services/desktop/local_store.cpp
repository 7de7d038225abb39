/*
 * Stands in for install attribution and app updates where there is no store: connecting is only
 * counted and logged, and asking for or starting an update reports that there is none.
 */
#include "services/desktop/local_store.hpp"

#include "engine/core/log.hpp"
#include "engine/engine.hpp"

namespace tb {

void NotedAttribution::Connect(const AttributionConfig&) { Log::Info("Attribution connect {}", ++connects_); }

void NoAppUpdate::InfoGet(Completion<AppUpdateInfo> done) {
  // The answer goes through the engine's Post instead of being given directly in this call.
  Engine::Current().Post([done] { done(AppUpdateInfo{.isAvailable = false}); });
}

void NoAppUpdate::UpdateStart(const AppUpdateInfo&, const AppUpdateOptions&, Completion<Done> done) {
  Engine::Current().Post([done] { done(ServiceError{"No update is available."}); });
}

void NoAppUpdate::UpdateComplete() { Log::Info("There is no update to install"); }

}  // namespace tb
