/*
 * Authenticate and Renew both go through SessionRequest, which posts a credential and builds a
 * session from the answer. Call and Link go through SendSignedIn, which adds the session's token
 * and, if the server says the session is over, renews it and repeats the request once. Failures at
 * each stage reach the caller as a ServiceError. Callbacks carry copies of what they need, but the
 * transport, the Api and the clock are held by pointer and must outlive pending requests.
 */
#include "services/net/server_line.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace tb {
namespace {

using Json = nlohmann::json;
using Reply = ServiceResult<server::Response>;

constexpr std::chrono::seconds kLongestSession = std::chrono::days(365);

// Invalid UTF-8 is replaced by a substitute character; by default dump would throw on it.
std::string Text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string_view IdentityKind(CredentialKind kind) {
  switch (kind) {
    case CredentialKind::Device:
      return server::kDeviceIdentity;
    case CredentialKind::Google:
      return server::kGoogleIdentity;
    case CredentialKind::Apple:
      return server::kAppleIdentity;
  }
  return {};
}

/// The body of a response that went well; otherwise why it did not.
ServiceResult<std::string> BodyOf(const Reply& reply) {
  if (!reply.ok()) return ServiceError{reply.error()};
  const server::Response& response = reply.value();
  if (response.status == server::StatusCode::Ok) return response.body;

  // Parsing without exceptions yields a value that is no object when the text is not JSON. A body
  // of {"message":"Full"} gives the error "Full", while an HTML page with status 502 gives "The
  // server answered with status 502."
  Json refusal = Json::parse(response.body, nullptr, false);
  if (refusal.is_object() && refusal["message"].is_string()) return ServiceError{refusal["message"]};
  return ServiceError{fmt::format("The server answered with status {}.", static_cast<int>(response.status))};
}

/// The token goes back in a header, where a line break would start another.
bool IsToken(const std::string& text) {
  // Only visible ASCII passes in the default locale: "ab1" does, but "ab 1" and an empty text do
  // not.
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c); });
}

// Expiry counts from the moment of asking, not of the answer, so a slow reply makes the session
// seem to end early and never late.
ServiceResult<SessionPtr> SessionOf(const Reply& reply, const Credential& credential, DateTime askedAt) {
  const ServiceResult<std::string> body = BodyOf(reply);
  if (!body.ok()) return ServiceError{body.error()};

  Json json = Json::parse(body.value(), nullptr, false);
  // A missing member reads as null and fails its type test. A negative or fractional lifetime is
  // refused too.
  if (!json.is_object() || !json["userId"].is_string() || !json["userName"].is_string() ||
      !json["token"].is_string() || !IsToken(json["token"]) || !json["expiresIn"].is_number_unsigned()) {
    return ServiceError{"The server's answer is no session."};
  }
  // The limit is applied while the number is still unsigned, so a huge value cannot overflow the
  // signed seconds or the date. 40,000,000 becomes 31,536,000, which is 365 days.
  const std::chrono::seconds life(
      std::min<std::uint64_t>(json["expiresIn"].get<std::uint64_t>(), kLongestSession.count()));
  return std::make_shared<GameServerSession>(GameServerSession{.userId = json["userId"],
                                                               .userName = json["userName"],
                                                               .token = json["token"],
                                                               .expireTime = askedAt + life,
                                                               .credential = credential});
}

}  // namespace

void ServerLine::Authenticate(Credential credential, Details details, Then<SessionPtr> then) const {
  SessionRequest(std::move(credential), details, true, std::move(then));
}

void ServerLine::Renew(SessionPtr session, Then<Done> then) const {
  const Credential credential = session ? session->credential : Credential{};
  // Passes false for create, so a renewal does not ask for a new account.
  SessionRequest(credential, {}, false, [session, then](const ServiceResult<SessionPtr>& fresh) {
    if (!fresh.ok()) return then(ServiceError{fresh.error()});
    // Overwrites the shared object instead of the pointer, so every holder gets the new token,
    // including a request that waits to be repeated.
    if (session) *session = *fresh.value();
    then(Done{});
  });
}

void ServerLine::Call(SessionPtr session, std::string_view procedure, std::string payload,
                      Then<std::string> then) const {
  SendSignedIn(std::move(session),
               {.path = fmt::format("{}{}", api_->call, procedure), .body = std::move(payload)},
               std::move(then));
}

void ServerLine::Link(SessionPtr session, std::string_view secret, Then<Done> then) const {
  SendSignedIn(std::move(session), {.path = std::string(api_->link), .body = Text({{"secret", secret}})},
               [then](const ServiceResult<std::string>& reply) {
                 // Only success or failure matters to a link; the body of the reply is dropped.
                 if (!reply.ok()) return then(ServiceError{reply.error()});
                 then(Done{});
               });
}

void ServerLine::SessionRequest(Credential credential, Details details, bool create,
                                Then<SessionPtr> then) const {
  Json body{{"kind", IdentityKind(credential.kind)}, {"secret", credential.secret}, {"create", create}};
  // Copies the views into the body now, so the details need not outlive this call. A detail named
  // like one of the three members above would replace it.
  for (const auto& [name, value] : details) body[name] = value;
  transport_->Send({.path = std::string(api_->authenticate), .body = Text(body)},
                   [credential, then, askedAt = clock_->UtcNow()](const Reply& reply) {
                     then(SessionOf(reply, credential, askedAt));
                   });
}

void ServerLine::SendSignedIn(SessionPtr session, server::Request request, Then<std::string> then) const {
  // Keeps the whole request so that it can be sent twice. The token is read from the session at
  // each sending, which gives the repeat the renewed one.
  const auto send = [transport = transport_, session, request](Transport::Receiver receive) {
    server::Request withToken = request;
    if (session) withToken.session = session->token;
    transport->Send(std::move(withToken), std::move(receive));
  };
  // Captures a copy of the line, since the client that owns it may be gone when the reply arrives.
  send([line = *this, session, send, then](const Reply& reply) {
    // Transport errors, other statuses and requests without a session go straight to the caller.
    // The expiry time on the device plays no part here.
    const bool sessionOver = session && reply.ok() && reply.value().status == server::StatusCode::NoSession;
    if (!sessionOver) return then(BodyOf(reply));
    line.Renew(session, [send, then](const ServiceResult<Done>& renewal) {
      if (!renewal.ok()) return then(ServiceError{renewal.error()});
      // The second answer is final whatever it says, so a server that keeps ending sessions cannot
      // cause an endless loop.
      send([then](const Reply& second) { then(BodyOf(second)); });
    });
  });
}

}  // namespace tb
