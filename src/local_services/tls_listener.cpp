#include "local_services/tls_listener.h"

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

namespace reeflark::local_services {
namespace {

constexpr size_t kThreads = 8;
constexpr size_t kLargestBody = 16 << 20;
// Stopping waits for idle connections, so they are not kept long.
constexpr time_t kIdleSeconds = 1;
constexpr size_t kRequestsOnOneConnection = 10'000;

void send(const TlsListener::Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  if (!reply.location.empty()) response.set_header("Location", reply.location);
  response.set_content(reply.body, "text/plain; charset=utf-8");
}

// A client that waits for its answer sends nothing more, so anything to read, or the end, means it has gone.
std::function<bool()> abandonment_of(const httplib::Request& request) {
  const int socket = request.ssl ? SSL_get_fd(request.ssl) : -1;
  if (socket < 0) return [] { return false; };
  return [socket] {
    pollfd watch{.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0};
    return poll(&watch, 1, 0) > 0;
  };
}

// The library's default would let a second server share the port.
void reuse_address_only(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

TlsListener::TlsListener(int port, const Certificate& certificate, const std::function<Reply(const Request&)>& answer)
    : server_(std::make_unique<httplib::SSLServer>(certificate.file.c_str(), certificate.key_file.c_str())) {
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server_->set_socket_options(reuse_address_only)
      .set_tcp_nodelay(true)
      .set_payload_max_length(kLargestBody)
      .set_keep_alive_timeout(kIdleSeconds)
      .set_keep_alive_max_count(kRequestsOnOneConnection);

  server_->Get(".*", [answer](const httplib::Request& request, httplib::Response& response) {
    send(answer({.path = request.path, .abandoned = abandonment_of(request)}), response);
  });
  // Read by hand: the library would refuse a long form, and turn the "+" of its Base64 into spaces.
  server_->Post(
      ".*", [answer](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        Request post{.is_post = true, .path = request.path, .abandoned = abandonment_of(request)};
        const bool complete = !request.is_multipart_form_data() && read([&](const char* data, size_t size) {
          return post.body.append(data, size).size() <= kLargestBody;
        });
        send(complete ? answer(post) : Reply{.status = 400}, response);
      });

  port_ = port == 0 ? server_->bind_to_any_port(kAddress) : (server_->bind_to_port(kAddress, port) ? port : -1);
  if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kAddress, port));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before this would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

TlsListener::~TlsListener() {
  server_->stop();
  thread_.join();
}

}  // namespace reeflark::local_services
