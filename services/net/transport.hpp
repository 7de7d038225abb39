// A way to get a request to the server and its response back.
#pragma once

#include <chrono>
#include <functional>

#include "server/protocol.hpp"
#include "services/completion.hpp"

namespace tb {

inline constexpr std::chrono::seconds kRequestTimeout{10};
inline constexpr std::string_view kRequestTimedOut = "Request timeout";

class Transport {
 public:
  /// An error means that no response came; a refusal is a response.
  using Receiver = std::function<void(const ServiceResult<server::Response>&)>;

  virtual ~Transport() = default;

  /// Adds the server key and returns at once.
  virtual void Send(server::Request request, Receiver receive) = 0;
  /// Moves the requests along without waiting, and runs the receivers of those that ended by the poll before,
  /// so that no answer comes in the frame of its question.
  virtual void Poll() = 0;
};

}  // namespace tb
