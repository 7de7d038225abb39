// Downloads for the utilities, apart from the traffic with the game server.
#pragma once

#include <string>

#include "services/net/http_client.hpp"

namespace tb {

inline constexpr int kHttpOk = 200;

/// Fetches an address in the background. The answer comes on the main loop, among a frame's completions.
void WebGet(const std::string& url, HttpClient::Receiver receive);

inline bool IsDownloaded(const ServiceResult<HttpReply>& reply) {
  return reply.ok() && reply.value().status == kHttpOk;
}

}  // namespace tb
