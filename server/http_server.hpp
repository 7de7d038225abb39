// Puts a game server on a network port.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/game_server.hpp"

namespace httplib {
class Server;
}

namespace tb::server {

/// Serves on threads of its own for as long as it lives.
class HttpServer {
 public:
  /// Port 0 takes any free port. Throws a std::runtime_error when the address cannot be had.
  HttpServer(GameServer& server, const std::string& host, int port);
  ~HttpServer();

  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> http_;
  int port_;
  std::thread listener_;
};

}  // namespace tb::server
