/*
 * Both clients translate their interface into calls on a ServerLine, each with its own Api table.
 * The game-server client keeps no session, so its callers pass one with each call. The backend
 * client stores the session of its latest successful login and sends its later calls with that
 * one.
 */
#include "services/net/clients.hpp"

namespace tb {

LineGameServerClient::LineGameServerClient(Transport& transport, const DeviceClock& clock)
    : line_(transport, server::kGameServerApi, clock) {}

void LineGameServerClient::Authenticate(Credential credential, Completion<SessionPtr> done) {
  line_.Authenticate(std::move(credential), {}, std::move(done));
}

void LineGameServerClient::SessionRenew(SessionPtr session, Completion<Done> done) {
  line_.Renew(std::move(session), std::move(done));
}

void LineGameServerClient::Rpc(SessionPtr session, std::string name, std::string payload,
                               Completion<std::string> done) {
  line_.Call(std::move(session), name, std::move(payload), std::move(done));
}

void LineGameServerClient::LinkGoogle(SessionPtr session, std::string identityToken, Completion<Done> done) {
  line_.Link(std::move(session), identityToken, std::move(done));
}

LineBackendClient::LineBackendClient(Transport& transport, const DeviceClock& clock)
    : line_(transport, server::kBackendApi, clock) {}

void LineBackendClient::LoginWithDevice(const DeviceFacts& device, Completion<std::string> done) {
  // The details are only views of the title and the device's texts. That is enough, since the line
  // copies them into the request body before it returns.
  Login({CredentialKind::Device, device.uniqueIdentifier},
        {{"title", title_}, {"os", device.osDescription}, {"model", device.model}}, std::move(done));
}

void LineBackendClient::LoginWithGoogle(std::string serverAuthCode, Completion<std::string> done) {
  Login({CredentialKind::Google, std::move(serverAuthCode)}, {{"title", title_}}, std::move(done));
}

void LineBackendClient::Login(Credential credential, ServerLine::Details details,
                              Completion<std::string> done) {
  // The session is replaced only on success, so a failed login leaves an earlier one in use. It is
  // stored before the caller hears of it, and the caller may therefore make calls from its
  // completion.
  const auto keepSession = [this, done](const ServiceResult<SessionPtr>& session) {
    if (!session.ok()) return done(ServiceError{session.error()});
    session_ = session.value();
    done(session_->userName);
  };
  line_.Authenticate(std::move(credential), details, Completion<SessionPtr>(*this, keepSession));
}

void LineBackendClient::CloudFunctionCall(std::string name, std::string parameter,
                                          Completion<std::string> done) {
  // The line shares this session object, so a renewal during the call also refreshes the one kept
  // here. Before the first login it is null and the request carries no session token.
  line_.Call(session_, name, std::move(parameter), std::move(done));
}

void LineBackendClient::LinkGoogle(std::string serverAuthCode, Completion<Done> done) {
  line_.Link(session_, serverAuthCode, std::move(done));
}

}  // namespace tb
