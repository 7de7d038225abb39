// HTTP requests that never hold up a frame.
#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/completion.hpp"

namespace tb {

struct HttpRequest {
  std::string url;
  /// A header with an empty value is left out.
  std::vector<std::pair<std::string, std::string>> headers;
  /// With a body it is a POST. A GET follows redirections.
  std::optional<std::string> body;
  std::chrono::milliseconds timeout;
  std::size_t maxReplyBytes;
};

struct HttpReply {
  int status = 0;
  std::string body;
};

class HttpClient {
 public:
  /// Called from `Poll`. Any status is a reply; an error means that none came.
  using Receiver = std::function<void(const ServiceResult<HttpReply>&)>;

  HttpClient();
  ~HttpClient();

  void Send(const HttpRequest& request, Receiver receive);
  void Poll();
  bool isBusy() const;

 private:
  class Transfer;
  struct MultiCloser {
    void operator()(void* multi) const;
  };

  std::unique_ptr<void, MultiCloser> multi_;
  std::list<Transfer> transfers_;
};

}  // namespace tb
