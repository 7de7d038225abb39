/*
 * Copies the device's identifier and platform and the game's version code into strings once, then
 * writes them as JSON with the keys in fixed order.
 */
#include "player/sync/login_request.hpp"

#include <nlohmann/json.hpp>

#include "common/game_common.hpp"

namespace tb {

LoginRequest::LoginRequest(const DeviceFacts& device)
    : deviceId(device.uniqueIdentifier),
      applicationPlatform(PlatformName(device.platform)),
      version(std::to_string(GameCommon::VersionCodeGet())) {}

nlohmann::ordered_json LoginRequest::ToJson() const {
  return {{"deviceId", deviceId}, {"applicationPlatform", applicationPlatform}, {"version", version}};
}

}  // namespace tb
