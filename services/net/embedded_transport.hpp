// The server that the game carries inside it: no port and no set-up, and it misbehaves on demand.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "server/game_server.hpp"
#include "services/device_clock.hpp"
#include "services/net/transport.hpp"

namespace tb {

/// What goes wrong between the game and its embedded server. The default is nothing.
struct ServerFault {
  enum class Kind {
    None,
    /// No request gets through.
    Down,
    /// Every procedure answers with the status "fail".
    Fail,
    /// Every procedure answers with something that is not JSON.
    Garbage,
    /// Saves and time requests find that another device has logged in.
    OtherDevice,
  };

  Kind kind = Kind::None;
  /// How long responses take on the device's clock.
  std::chrono::milliseconds delay{0};
  /// Sees each request first, and may answer in the server's place.
  std::function<std::optional<server::Response>(const server::Request&)> intercept;
};

class EmbeddedTransport final : public Transport {
 public:
  /// The key in `settings` is replaced by a random one. An empty `serverClock` is the device's.
  EmbeddedTransport(std::filesystem::path storeFile, server::Settings settings,
                    const DeviceClock& deviceClock, server::Clock serverClock = {});

  void Send(server::Request request, Receiver receive) override;
  void Poll() override;

  /// Opens the store on first use, and throws a std::runtime_error if it cannot.
  server::GameServer& server();

  ServerFault fault;

 private:
  struct Exchange {
    server::Request request;
    Receiver receive;
    std::optional<DateTime> due;
    bool timesOut = false;
    std::optional<ServiceResult<server::Response>> result;
  };

  ServiceResult<server::Response> Answer(const server::Request& request);

  std::filesystem::path storeFile_;
  server::Settings settings_;
  const DeviceClock& deviceClock_;
  server::Clock serverClock_;
  std::optional<server::GameServer> server_;
  std::vector<Exchange> exchanges_;
};

}  // namespace tb
