#include "player/sync/save_exchange.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/game_common.hpp"
#include "common/preference_keys.hpp"
#include "engine/core/log.hpp"
#include "player/player_app.hpp"
#include "player/player_data_json.hpp"
#include "player/sync/server_call.hpp"
#include "services/services.hpp"

namespace tb {
namespace {

/// Seconds from the end of one send to the next.
constexpr float kSpacing = 3;
/// Lets the action that asked for the save run to its end first.
constexpr float kShortestDelay = 0.01f;

nlohmann::ordered_json RequestJson(const SaveServerRequest& request) {
  return {{"saveType", ToInt(request.saveType)},
          {"stageCurrent", request.stageCurrent},
          {"wave", request.wave},
          {"isFail", request.isFail},
          {"energyLastTime", ToIsoText(request.energyLastTime)},
          {"stageChestIndex", request.stageChestIndex},
          {"summonChestIndex", request.summonChestIndex},
          {"isHardSave", request.isHardSave}};
}

}  // namespace

void SaveExchange::Request(const SaveServerRequest& request, Callback waitCallback,
                           Callback waitFailCallback) {
  if (sent_ == requested_) next_ = request;
  ++requested_;
  saveTypeLast = request;
  session_ = gameManager.serverSession();
  if (waitFailCallback) saveServerWaitFailCallback = std::move(waitFailCallback);
  Await(std::move(waitCallback));
  Continue();
}

void SaveExchange::Flush(Callback waitCallback) {
  if (std::max(confirmed_, abandoned_) == requested_) {
    if (waitCallback) waitCallback();
    return;
  }
  // Neither confirmed nor under way: the last send failed, and gets another try.
  if (!isPending()) ++requested_;
  Await(std::move(waitCallback));
  isHurried_ = sent_ < requested_;
  Continue();
}

void SaveExchange::Close() {
  if (isUnconfirmed()) Flush({});
  abandoned_ = requested_;
  saveTypeLast = {};
  saveServerWaitCallback = saveServerWaitFailCallback = {};
}

void SaveExchange::Abandon() {
  saveServerWaitCoroutine.Stop();
  abandoned_ = sent_ = requested_;
  isHurried_ = false;
  saveServerWaitCallback = saveServerWaitFailCallback = {};
}

void SaveExchange::Await(Callback waitCallback) {
  if (!waitCallback) return;
  saveServerWaitCallback = std::move(waitCallback);
  awaited_ = requested_;
  gameManager.screensOrNone().WaitingShow(WaitingFor::Save);
  // A delay in game time may be standing still; it is set again in real time.
  saveServerWaitCoroutine.Stop();
}

void SaveExchange::Continue() {
  if (isInFlight_ || sent_ == requested_) return;
  if (isHurried_) {
    saveServerWaitCoroutine.Stop();
    Send();
  } else if (!saveServerWaitCoroutine.isRunning()) {
    // Behind the waiting overlay the player could not resume a paused battle.
    const Wait delay = saveServerWaitCallback ? Wait::RealSeconds(DelayGet()) : Wait::Seconds(DelayGet());
    saveServerWaitCoroutine = owner_.StartTask(SendAfter(delay));
  }
}

float SaveExchange::DelayGet() const {
  if (next_.isHardSave) return kShortestDelay;
  const std::chrono::duration<float> elapsed = gameManager.services().clock->UtcNow() - saveServerWaitTime;
  // The upper limit is for a device clock that has been set back.
  return std::clamp(kSpacing - elapsed.count(), kShortestDelay, kSpacing);
}

Task SaveExchange::SendAfter(Wait delay) {
  co_await delay;
  Send();
}

void SaveExchange::Send() {
  sent_ = requested_;
  isInFlight_ = true;
  isHurried_ = false;

  const std::string record = ToJson(record_.ToPlayerData());
  // Not the payload itself: the device identifier is a guest's password.
  Log::Info("save2 {}", record);
  const std::string& deviceId = gameManager.services().device->facts().uniqueIdentifier;
  nlohmann::ordered_json payload{{"Value", record}, {"deviceId", deviceId}};
  if (!GameCommon::IS_GAME_SERVER) payload["Request"] = RequestJson(next_);
  ServerCall(gameManager, session_, "save2", payload,
             {*this, [this](const auto& reply) { SendEnded(reply); }});
}

void SaveExchange::SendEnded(const ServiceResult<std::string>& reply) {
  isInFlight_ = false;
  saveServerWaitTime = gameManager.services().clock->UtcNow();
  Guarded("save reply", [&] {
    if (reply.ok()) {
      SaveOnCloudSciprtResponse(reply.value());
    } else {
      SaveOnCloudSciprtError(reply.error());
    }
  });
  Continue();
}

void SaveExchange::SaveOnCloudSciprtResponse(const std::string& reply) {
  Log::Info("SaveOnCloudSciprtResponse {}", NameOf(saveTypeLast.saveType));
  Log::Info("SaveOnCloudSciprtResponse result {}", reply);
  std::string status;
  try {
    status = ReplyText(ReplyRead(reply), "status");
  } catch (const std::exception& error) {
    Log::Error("SaveOnCloudSciprtResponse {}", error.what());
    return Failed("error", GameCommon::GetString("error.023"));
  }

  if (StatusIsFailure(status)) {
    Failed("error", GameCommon::GetString("error.021"));
  } else if (status == kStatusDeviceIdNotSame) {
    // Another device has the account now: every later save would be refused as well.
    Failed("popup.deviceIdNotSame.title", GameCommon::GetString("popup.deviceIdNotSame.message"), true);
  } else {
    Confirmed();
  }
}

void SaveExchange::SaveOnCloudSciprtError(const std::string& error) {
  Log::Error("SaveOnCloudSciprtError {} {}", NameOf(saveTypeLast.saveType), error);
  Failed("error", GameCommon::IS_GAME_SERVER ? GameCommon::GetString("error.serverSave", {"40"})
                                             : BackendErrorText(error));
}

void SaveExchange::Confirmed() {
  confirmed_ = sent_;
  // A send that left before the awaited request was made says nothing about it.
  if (!saveServerWaitCallback || confirmed_ < awaited_) return;
  gameManager.screensOrNone().WaitingHide(WaitingFor::Save);
  std::exchange(saveServerWaitCallback, {})();
}

void SaveExchange::Failed(std::string_view titleKey, const std::string& message, bool isFinal) {
  Log::Warning("The record was not saved: {}", message);
  saveTypeLast = {};
  if (sent_ <= abandoned_) return;
  // The awaited request has had its answer; one that has not left yet still keeps its wait.
  if (sent_ >= awaited_) gameManager.screensOrNone().WaitingHide(WaitingFor::Save);
  FailureShow(
      gameManager, titleKey, message,
      [self = Handle<SaveExchange>(this)] {
        if (self) self->ServerSaveFailGoToLoading();
      },
      isFinal);
}

void SaveExchange::ServerSaveFailGoToLoading() {
  const Callback failCallback = std::move(saveServerWaitFailCallback);
  Abandon();
  if (failCallback) failCallback();
  // The login platform stays, so the boot screen signs in with it again.
  if (!PlayerIsGuest()) gameManager.services().platformGames->SignOut();
  FailureGoToLoading();
}

}  // namespace tb
