/*
 * Sends downloads through one shared client, whose answers come out only when the engine polls its
 * services.
 */
#include "common/utility/web.hpp"

#include "engine/engine.hpp"

namespace tb {
namespace {

constexpr std::chrono::seconds kTimeout(100);
constexpr std::size_t kLargestDownload = 128 << 20;

struct Web : System {
  Web() {
    Engine::Current().pollServices.Connect(*this, [this] { client.Poll(); });
  }

  HttpClient client;
};

}  // namespace

void WebGet(const std::string& url, HttpClient::Receiver receive) {
  // The size cap is 128 << 20 = 134,217,728 bytes for one reply.
  const HttpRequest request{.url = url, .timeout = kTimeout, .maxReplyBytes = kLargestDownload};
  Engine::Current().system<Web>().client.Send(request, std::move(receive));
}

}  // namespace tb
