// How the game introduces itself to the server, when it logs in and when it asks the time.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/device.hpp"

namespace tb {

struct LoginRequest {
  explicit LoginRequest(const DeviceFacts& device);

  /// Never logged: the device identifier is a guest's password.
  nlohmann::ordered_json ToJson() const;

  std::string deviceId;
  std::string applicationPlatform;
  std::string version;
};

}  // namespace tb
