/*
 * Queues requests and answers them inside the process. Send only stores an exchange; the first
 * Poll after it works out the answer, and a later Poll delivers it when the simulated delay is
 * over. Receivers therefore run from Poll and never inside Send. A fault can answer in the
 * server's place, and the server itself is opened only when it is first needed.
 */
#include "services/net/embedded_transport.hpp"

#include <algorithm>
#include <utility>

#include "server/secrets.hpp"
#include "services/backend_client.hpp"

namespace tb {
namespace {

/// The procedure that a path calls; empty for signing in and linking.
std::string_view ProcedureName(std::string_view path) {
  // What follows the prefix is the name: were the prefix "/x/", then "/x/login" would give
  // "login". The result is a view into the path and must not outlive it.
  for (const server::Api& api : {server::kGameServerApi, server::kBackendApi}) {
    if (path.starts_with(api.call)) return path.substr(api.call.size());
  }
  return {};
}

std::optional<std::string> FaultyReply(ServerFault::Kind fault, std::string_view procedure) {
  using enum ServerFault::Kind;
  // Signing in and linking are exempt from these faults and still reach the server.
  if (procedure.empty()) return std::nullopt;
  if (fault == Fail) return R"({"status":"fail"})";
  if (fault == Garbage) return "<html>Bad Gateway";
  // Login is left to the server, while every other procedure gets this reply.
  if (fault == OtherDevice && procedure != "login") return R"({"status":"deviceIdNotSame"})";
  return std::nullopt;
}

}  // namespace

EmbeddedTransport::EmbeddedTransport(std::filesystem::path storeFile, server::Settings settings,
                                     const DeviceClock& deviceClock, server::Clock serverClock)
    : storeFile_(std::move(storeFile)),
      settings_(std::move(settings)),
      deviceClock_(deviceClock),
      serverClock_(std::move(serverClock)) {
  // The server is built from these settings and Send stamps the same key on each request, so the
  // two match.
  settings_.key = server::RandomHex();
  if (!serverClock_) serverClock_ = [&deviceClock] { return ToUnixMilliseconds(deviceClock.UtcNow()); };
}

server::GameServer& EmbeddedTransport::server() {
  if (!server_) {
    const std::filesystem::path folder = storeFile_.parent_path();
    // The result is true only when the folder was created just now, so the permissions of an
    // existing folder stay as they are.
    if (std::filesystem::create_directories(folder)) {
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    server_.emplace(storeFile_, settings_, serverClock_);
  }
  return *server_;
}

void EmbeddedTransport::Send(server::Request request, Receiver receive) {
  request.key = settings_.key;
  // The wait is capped at the time-out. With a limit of 10 s, a delay of 15 s waits 10 s and ends
  // in an error, while exactly 10 s still delivers the answer. Without a delay there is no due
  // time.
  const auto wait = std::min<std::chrono::milliseconds>(fault.delay, kRequestTimeout);
  exchanges_.push_back({.request = std::move(request),
                        .receive = std::move(receive),
                        .due = wait.count() > 0 ? std::optional(deviceClock_.UtcNow() + wait) : std::nullopt,
                        .timesOut = fault.delay > kRequestTimeout});
}

void EmbeddedTransport::Poll() {
  // Receivers may send again, so they work on a list of their own.
  for (Exchange& exchange : std::exchange(exchanges_, {})) {
    // A new exchange is answered at once but kept for at least one more Poll, even without a
    // delay. A request that is going to time out has thus still had its effect on the server.
    const bool isNew = !exchange.result;
    if (isNew) exchange.result = Answer(exchange.request);
    if (isNew || (exchange.due && deviceClock_.UtcNow() < *exchange.due)) {
      exchanges_.push_back(std::move(exchange));
    } else if (exchange.timesOut) {
      exchange.receive(ServiceError{std::string(kRequestTimedOut)});
    } else {
      exchange.receive(*exchange.result);
    }
  }
}

ServiceResult<server::Response> EmbeddedTransport::Answer(const server::Request& request) {
  // Comes first, so that neither the intercept nor the server sees a request while the server is
  // down.
  if (fault.kind == ServerFault::Kind::Down) return ServiceError{std::string(kCannotConnect)};
  if (fault.intercept) {
    if (auto response = fault.intercept(request)) return *response;
  }
  if (auto reply = FaultyReply(fault.kind, ProcedureName(request.path)))
    return server::Response{.body = *reply};
  // Opening the store may throw here as well. The server then remains unset, and the next request
  // tries to open it again.
  try {
    return server().Handle(request);
  } catch (const std::runtime_error& failure) {
    return ServiceError{failure.what()};
  }
}

}  // namespace tb
