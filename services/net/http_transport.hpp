// The way to a server that runs as a program of its own.
#pragma once

#include <list>
#include <memory>

#include "services/build_settings.hpp"
#include "services/net/transport.hpp"

namespace tb {

class HttpTransport final : public Transport {
 public:
  explicit HttpTransport(GameServerSettings settings, std::chrono::milliseconds timeout = kRequestTimeout);
  ~HttpTransport() override;

  void Send(server::Request request, Receiver receive) override;
  void Poll() override;

  bool isBusy() const;

 private:
  class Transfer;
  struct MultiCloser {
    void operator()(void* multi) const;
  };

  GameServerSettings settings_;
  std::chrono::milliseconds timeout_;
  std::unique_ptr<void, MultiCloser> multi_;
  std::list<Transfer> transfers_;
};

}  // namespace tb
