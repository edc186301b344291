// One HTTPS request and its outcome.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;
  std::optional<std::string> body;   // with one it is a POST, without one a GET
  std::vector<std::string> headers;  // "Name: value"
  double timeout = 30;               // seconds
};

struct HttpResponse {
  int status = 0;  // 0 when no server answered
  std::string body;
  std::string error;  // why there is no answer, or that its status is 400 or more

  bool ok() const { return error.empty(); }
};

}  // namespace engine
