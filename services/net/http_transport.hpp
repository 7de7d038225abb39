// The way to a server that runs as a program of its own.
#pragma once

#include "services/build_settings.hpp"
#include "services/net/http_client.hpp"
#include "services/net/transport.hpp"

namespace tb {

class HttpTransport final : public Transport {
 public:
  explicit HttpTransport(GameServerSettings settings, std::chrono::milliseconds timeout = kRequestTimeout);

  void Send(server::Request request, Receiver receive) override;
  void Poll() override { client_.Poll(); }

  bool isBusy() const { return client_.isBusy(); }

 private:
  GameServerSettings settings_;
  std::chrono::milliseconds timeout_;
  HttpClient client_;
};

}  // namespace tb
