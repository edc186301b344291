/*
 * Runs one HTTPS transfer at a time on a libcurl multi handle that lives as long as the client,
 * which is what lets a connection be reused. send() sets up a fresh easy handle for the request,
 * perform() drives it until it ends or the caller gives up, and collect() gathers the body
 * meanwhile. The multi interface is used for a single transfer because its poll can be interrupted
 * by wake() from another thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace engine {
namespace {

constexpr size_t kLargestBody = 16 << 20;
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 250;

using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

size_t collect(char* data, size_t /*one*/, size_t size, void* destination) {
  auto& body = *static_cast<std::string*>(destination);
  // Returning less than was offered makes curl abort the transfer with a write error, so a body
  // may reach exactly 16 MiB and no more.
  if (body.size() + size > kLargestBody) return 0;
  body.append(data, size);
  return size;
}

Headers headers_of(const HttpRequest& request) {
  // Without this, a large body first waits a second for the server's permission.
  curl_slist* list = curl_slist_append(nullptr, "Expect:");
  for (const std::string& header : request.headers) list = curl_slist_append(list, header.c_str());
  return {list, curl_slist_free_all};
}

void restrict_to_verified_https(CURL* transfer, const std::string& ca_file) {
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
  if (ca_file.empty()) return;
  curl_easy_setopt(transfer, CURLOPT_CAINFO, ca_file.c_str());
  // Curl may have a built-in directory of authorities, which would otherwise be trusted beside the
  // given file.
  curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
}

bool is_on_this_machine(std::string_view url) {
  // The port's colon is part of the match: localhost:8443 counts as local, localhost without a
  // port does not.
  return url.starts_with("https://127.0.0.1:") || url.starts_with("https://localhost:");
}

}  // namespace

HttpClient::HttpClient(std::string ca_file) : ca_file_(std::move(ca_file)) {
  // The static runs the global setup once, before the first handle of any client is made.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  connections_ = curl_multi_init();
}

HttpClient::~HttpClient() { curl_multi_cleanup(connections_); }

void HttpClient::wake() { curl_multi_wakeup(connections_); }

HttpResponse HttpClient::send(const HttpRequest& request, const std::function<bool()>& give_up) {
  if (request.url.empty()) return {.error = "No server is configured"};

  HttpResponse response;
  // Curl keeps only a pointer to this list, so it is declared before the handle and thus freed
  // after it.
  const Headers headers = headers_of(request);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
  CURL* transfer = owner.get();
  restrict_to_verified_https(transfer, ca_file_);
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
  // 1.5 seconds become 1500 ms. Zero means no limit to curl, which leaves ending the transfer to
  // `give_up`.
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name server
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
  // An empty proxy name also overrides proxies set in the environment.
  if (is_on_this_machine(request.url)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
  if (request.body) {
    // The size is given explicitly because a body may contain zero bytes. Curl does not copy the
    // body, so `request` has to outlive the transfer.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body->data());
  }

  if (std::string error = perform(transfer, give_up); !error.empty()) return {.error = std::move(error)};
  long status = 0;
  curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  if (status >= 400) response.error = fmt::format("HTTP status {}", status);
  return response;
}

std::string HttpClient::perform(void* transfer, const std::function<bool()>& give_up) {
  // Leaving the loop early yields no message, so giving up is reported as a timeout.
  CURLcode result = CURLE_OPERATION_TIMEDOUT;
  curl_multi_add_handle(connections_, transfer);
  for (int running = 1; !give_up();) {
    if (curl_multi_perform(connections_, &running) != CURLM_OK || running == 0) break;
    curl_multi_poll(connections_, nullptr, 0, kPollMilliseconds, nullptr);
  }
  int queued = 0;
  // Only one transfer is ever added, so a message must be its own. The result is copied before the
  // handle is removed, which invalidates the message.
  if (const CURLMsg* done = curl_multi_info_read(connections_, &queued)) result = done->data.result;
  curl_multi_remove_handle(connections_, transfer);
  return result == CURLE_OK ? "" : curl_easy_strerror(result);
}

}  // namespace engine
