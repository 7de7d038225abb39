/*
 * Runs HTTP requests on libcurl's multi interface. Send creates a Transfer, which sets up its own
 * handle and joins the multi handle; Poll reports the transfers that have ended and moves the
 * others on. Nothing progresses between calls of Poll, so it has to be called regularly. Each
 * Transfer leaves the multi handle when it is destroyed, so that handle must live longer than the
 * list.
 */
#include "services/net/http_client.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

#include "services/backend_client.hpp"
#include "services/net/transport.hpp"

namespace tb {
namespace {

// Failures to connect and time-outs use the same texts as the embedded transport, so callers see
// no difference between the two.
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
class HttpClient::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, Receiver receive)
      : multi_(multi), receive_(std::move(receive)), maxReplyBytes_(request.maxReplyBytes) {
    for (const auto& [name, value] : request.headers) {
      // libcurl copies the line and returns the head of the list. The old pointer is released
      // first, so that reset does not free a list still in use.
      headers_.reset(curl_slist_append(headers_.release(), fmt::format("{}: {}", name, value).c_str()));
    }

    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // An empty proxy also overrides one named in the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // libcurl does not copy this list. It is declared before the easy handle and so is freed after
    // it.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
    if (request.body) {
      // The size has to be set before the body is copied; it tells libcurl how many bytes to take,
      // zero bytes included.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    } else {
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs must not hold the frame in which its request times out.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReply);
    // libcurl keeps this address, so a Transfer must never move. A list leaves its elements in
    // place, even when they are spliced.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy);
  }

  // Runs before the members are destroyed, so the easy handle has left the multi handle by the
  // time it is cleaned up.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  CURL* easy() const { return easy_.get(); }

  void Finish(CURLcode code) {
    if (code != CURLE_OK) return receive_(ServiceError{std::string(ErrorText(code))});
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // Moves the collected body out, so a transfer can be finished only once.
    receive_(HttpReply{static_cast<int>(status), std::move(reply_)});
  }

 private:
  static std::size_t AppendReply(char* data, std::size_t, std::size_t size, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    // Accepting fewer bytes than offered makes libcurl abort the transfer, so an oversized reply
    // ends as an error. With a limit of 100 and 90 bytes held, a piece of 20 is refused.
    if (transfer.reply_.size() + size > transfer.maxReplyBytes_) return 0;
    transfer.reply_.append(data, size);
    return size;
  }

  CURLM* multi_;
  Receiver receive_;
  std::size_t maxReplyBytes_;
  std::string reply_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

void HttpClient::MultiCloser::operator()(void* multi) const { curl_multi_cleanup(multi); }

HttpClient::HttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_.reset(curl_multi_init());
}

// Defined here, where Transfer is a complete type. The transfers are destroyed before the multi
// handle, in reverse order of declaration.
HttpClient::~HttpClient() = default;

void HttpClient::Send(const HttpRequest& request, Receiver receive) {
  transfers_.emplace_back(multi_.get(), request, std::move(receive));
}

bool HttpClient::isBusy() const { return !transfers_.empty(); }

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  int count = 0;
  // Reports what ended during earlier polls. The message is valid only until its handle is
  // removed, which happens when the local list goes out of scope after Finish.
  while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count)) {
    // Off the list first, whatever its receiver goes on to do.
    std::list<Transfer> done;
    done.splice(done.end(), transfers_, std::ranges::find(transfers_, ended->easy_handle, &Transfer::easy));
    done.front().Finish(ended->data.result);
  }
  // Comes last, so that requests sent by the receivers above get started in this same Poll.
  curl_multi_perform(multi_.get(), &count);
}

}  // namespace tb
