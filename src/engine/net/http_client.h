// Sends HTTPS requests and blocks the thread that calls it. Certificates and host names are always verified, and
// neither a request nor a redirect ever leaves HTTPS. A connection is kept for the next request.
#pragma once

#include <functional>
#include <string>

#include "engine/net/http.h"

namespace engine {

class HttpClient {
 public:
  // With a file of certificates, only those are trusted.
  explicit HttpClient(std::string ca_file);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // Asks `give_up` now and then, and at once after wake().
  HttpResponse send(const HttpRequest& request, const std::function<bool()>& give_up);
  // The only call that another thread may make.
  void wake();

 private:
  std::string perform(void* transfer, const std::function<bool()>& give_up);

  std::string ca_file_;
  void* connections_;
};

}  // namespace engine
