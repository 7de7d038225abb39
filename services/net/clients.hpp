// The game-server client and the backend client, over either transport.
#pragma once

#include "services/backend_client.hpp"
#include "services/game_server_client.hpp"
#include "services/net/server_line.hpp"

namespace tb {

// Keeps no session of its own, so one client can serve several sessions.
class LineGameServerClient final : public GameServerClient {
 public:
  // The line keeps pointers to the transport and the clock, so both must outlive the client and
  // its pending requests.
  LineGameServerClient(Transport& transport, const DeviceClock& clock);

  void Authenticate(Credential credential, Completion<SessionPtr> done) override;
  void SessionRenew(SessionPtr session, Completion<Done> done) override;
  void Rpc(SessionPtr session, std::string name, std::string payload, Completion<std::string> done) override;
  void LinkGoogle(SessionPtr session, std::string identityToken, Completion<Done> done) override;

 private:
  ServerLine line_;
};

// Holds one session for all its calls, which is why they take none as a parameter.
class LineBackendClient final : public BackendClient, public Tracked {
 public:
  LineBackendClient(Transport& transport, const DeviceClock& clock);

  // Takes effect at the next login; a session that exists already is not changed by it.
  void TitleSet(std::string title) override { title_ = std::move(title); }
  // Tells only that a login has succeeded once: it stays true when the session expires or a later
  // login fails.
  bool IsClientLoggedIn() const override { return session_ != nullptr; }
  void LoginWithDevice(const DeviceFacts& device, Completion<std::string> done) override;
  void LoginWithGoogle(std::string serverAuthCode, Completion<std::string> done) override;
  void CloudFunctionCall(std::string name, std::string parameter, Completion<std::string> done) override;
  void LinkGoogle(std::string serverAuthCode, Completion<Done> done) override;

 private:
  void Login(Credential credential, ServerLine::Details details, Completion<std::string> done);

  ServerLine line_;
  std::string title_;
  // Null until a login succeeds, then replaced by each later success.
  SessionPtr session_;
};

}  // namespace tb
