#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "local_services/identity.h"

namespace httplib {
class SSLServer;
}

namespace reeflark::local_services {

// Answers HTTPS requests on a loopback port, from threads of its own, for as long as it lives.
class TlsListener {
 public:
  static constexpr const char* kAddress = "127.0.0.1";

  struct Request {
    bool is_post = false;
    std::string path;
    std::string body;
    // True once the client has closed its end, having given up on the answer. Only while it is being answered.
    std::function<bool()> abandoned = [] { return false; };
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string location;  // sent as the Location header when not empty
  };

  // Port 0 takes any that is free. Throws when it cannot listen.
  TlsListener(int port, const Certificate& certificate, const std::function<Reply(const Request&)>& answer);
  ~TlsListener();

  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  int port_;
  std::thread thread_;
};

}  // namespace reeflark::local_services
