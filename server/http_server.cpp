#include "server/http_server.hpp"

#include <fmt/core.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

namespace tb::server {
namespace {

void Serve(GameServer& server, const httplib::Request& in, httplib::Response& out,
           const httplib::ContentReader& readBody) {
  Request request{.path = in.path,
                  .key = in.get_header_value(kKeyHeader),
                  .session = in.get_header_value(kSessionHeader)};
  // Reading stops just past the limit, however the body is framed or compressed; the server then refuses it.
  const bool whole = !in.is_multipart_form_data() && readBody([&](const char* data, std::size_t size) {
    request.body.append(data, size);
    return request.body.size() <= kMaxBodyBytes;
  });
  if (!whole && request.body.size() <= kMaxBodyBytes) request.body.clear();

  const Response response = server.Handle(request);
  if (response.status == StatusCode::Failure) spdlog::error("A request failed: {}", response.body);
  out.status = static_cast<int>(response.status);
  out.set_content(response.body, "application/json");
}

/// The library's own choice would let a second server share the port without a word.
void AllowQuickRestart(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpServer::HttpServer(GameServer& server, const std::string& host, int port)
    : http_(std::make_unique<httplib::Server>()) {
  http_->set_socket_options(AllowQuickRestart);
  http_->set_tcp_nodelay(true);
  // Calls are seconds apart, and an idle connection would hold one of the few threads.
  http_->set_keep_alive_max_count(1);
  http_->Post(R"(/[\w/]{1,64})",
              [&server](const httplib::Request& in, httplib::Response& out,
                        const httplib::ContentReader& readBody) { Serve(server, in, out, readBody); });
  // Any other request is answered without keeping its body.
  http_->set_payload_max_length(2 * kMaxBodyBytes);

  port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));

  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // A server that is not running yet would miss its stop.
  while (!http_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  http_->stop();
  listener_.join();
}

}  // namespace tb::server
