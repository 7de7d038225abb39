// The conversation that the game-server client and the backend client have in common: signing in, keeping a
// session alive, calling and linking.
#pragma once

#include "services/device_clock.hpp"
#include "services/game_server_client.hpp"
#include "services/net/transport.hpp"

namespace tb {

/// A light value. Each call carries a copy, and so outlives the client that made it.
class ServerLine {
 public:
  template <class T>
  using Then = std::function<void(const ServiceResult<T>&)>;
  /// Further members of a sign-in's body.
  using Details = std::initializer_list<std::pair<const char*, std::string_view>>;

  ServerLine(Transport& transport, const server::Api& api, const DeviceClock& clock)
      : transport_(&transport), api_(&api), clock_(&clock) {}

  void Authenticate(Credential credential, Details details, Then<SessionPtr> then) const;
  void Renew(SessionPtr session, Then<Done> then) const;
  void Call(SessionPtr session, std::string_view procedure, std::string payload,
            Then<std::string> then) const;
  void Link(SessionPtr session, std::string_view secret, Then<Done> then) const;

 private:
  void SessionRequest(Credential credential, Details details, bool create, Then<SessionPtr> then) const;
  /// The server judges whether a session is over. When it says so, the request is repeated once with a new
  /// one.
  void SendSignedIn(SessionPtr session, server::Request request, Then<std::string> then) const;

  Transport* transport_;
  const server::Api* api_;
  const DeviceClock* clock_;
};

}  // namespace tb
