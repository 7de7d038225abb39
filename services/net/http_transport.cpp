/*
 * Turns each server request into a JSON POST and the HTTP reply back into a server response. Any
 * status counts as a response; an error means that the exchange itself failed.
 */
#include "services/net/http_transport.hpp"

namespace tb {
namespace {

/// A record grows a little when a reply quotes it.
constexpr std::size_t kMaxReplyBytes = 4 * server::kMaxBodyBytes;

}  // namespace

// Send appends the path directly to the address, so "host//" is cut to "host" first.
HttpTransport::HttpTransport(GameServerSettings settings, std::chrono::milliseconds timeout)
    : settings_(std::move(settings)), timeout_(timeout) {
  while (settings_.address.ends_with('/')) settings_.address.pop_back();
}

void HttpTransport::Send(server::Request request, Receiver receive) {
  // The empty Expect stops libcurl from announcing a large body and waiting for leave to send it.
  // An empty session drops its header in the same way.
  const HttpRequest post{.url = settings_.address + request.path,
                         .headers = {{"Content-Type", "application/json"},
                                     {"Expect", ""},
                                     {std::string(server::kKeyHeader), settings_.key},
                                     {std::string(server::kSessionHeader), request.session}},
                         .body = std::move(request.body),
                         .timeout = timeout_,
                         .maxReplyBytes = kMaxReplyBytes};
  client_.Send(post, [receive = std::move(receive)](const ServiceResult<HttpReply>& reply) {
    if (!reply.ok()) return receive(ServiceError{reply.error()});
    // A status without a name in the enumeration keeps its number through the cast.
    receive(server::Response{static_cast<server::StatusCode>(reply.value().status), reply.value().body});
  });
}

}  // namespace tb
