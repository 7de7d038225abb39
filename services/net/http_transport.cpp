#include "services/net/http_transport.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "services/backend_client.hpp"

namespace tb {
namespace {

/// A record grows a little when a reply quotes it.
constexpr std::size_t kMaxReplyBytes = 4 * server::kMaxBodyBytes;

std::size_t AppendReply(char* data, std::size_t, std::size_t size, void* target) {
  auto& reply = *static_cast<std::string*>(target);
  if (reply.size() + size > kMaxReplyBytes) return 0;
  reply.append(data, size);
  return size;
}

std::string_view ErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT:
      return kCannotConnect;
    case CURLE_COULDNT_RESOLVE_HOST:
      return kCannotResolve;
    case CURLE_OPERATION_TIMEDOUT:
      return kRequestTimedOut;
    default:
      return curl_easy_strerror(code);
  }
}

}  // namespace

/// One request on its way. It belongs to the multi handle for as long as it lives.
class HttpTransport::Transfer {
 public:
  Transfer(const HttpTransport& owner, const server::Request& request, Receiver receive)
      : multi_(owner.multi_.get()), receive_(std::move(receive)) {
    HeaderAdd("Content-Type", "application/json");
    HeaderAdd("Expect", "");
    HeaderAdd(server::kKeyHeader, owner.settings_.key);
    HeaderAdd(server::kSessionHeader, request.session);

    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, (owner.settings_.address + request.path).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(owner.timeout_.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs must not hold the frame in which its request times out.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply_);
    curl_multi_add_handle(multi_, easy);
  }

  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  CURL* easy() const { return easy_.get(); }

  void Finish(CURLcode code) {
    if (code != CURLE_OK) return receive_(ServiceError{std::string(ErrorText(code))});
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    receive_(server::Response{static_cast<server::StatusCode>(status), std::move(reply_)});
  }

 private:
  /// An empty value leaves the header out.
  void HeaderAdd(std::string_view name, std::string_view value) {
    headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
  }

  CURLM* multi_;
  Receiver receive_;
  std::string reply_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

void HttpTransport::MultiCloser::operator()(void* multi) const { curl_multi_cleanup(multi); }

HttpTransport::HttpTransport(GameServerSettings settings, std::chrono::milliseconds timeout)
    : settings_(std::move(settings)), timeout_(timeout) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
  while (settings_.address.ends_with('/')) settings_.address.pop_back();
}

HttpTransport::~HttpTransport() = default;

void HttpTransport::Send(server::Request request, Receiver receive) {
  transfers_.emplace_back(*this, request, std::move(receive));
}

bool HttpTransport::isBusy() const { return !transfers_.empty(); }

void HttpTransport::Poll() {
  if (transfers_.empty()) return;
  int count = 0;
  while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count)) {
    const auto transfer = std::ranges::find(transfers_, ended->easy_handle, &Transfer::easy);
    transfer->Finish(ended->data.result);
    transfers_.erase(transfer);
  }
  curl_multi_perform(multi_.get(), &count);
}

}  // namespace tb
