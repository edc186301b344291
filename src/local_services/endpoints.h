#pragma once

#include <optional>
#include <string>

#include "local_services/records.h"
#include "local_services/tls_listener.h"

namespace reeflark::local_services {

// The wire side of the four servers: clock, game server, notice document and save transfer. For one thread at a time.
class Endpoints {
 public:
  using Request = TlsListener::Request;
  using Reply = TlsListener::Reply;

  explicit Endpoints(Records& records);

  const std::string game_key;
  const std::string transfer_key;

  int update_state = 0;
  std::optional<int> new_app_notice;
  bool wrong_keys = false;  // so that no answer's tag matches

  Reply answer(const Request& request, double now);

 private:
  Reply clock(double now) const;
  Reply game_function(const std::string& body);
  Reply transfer(const std::string& body);

  Records& records_;
};

}  // namespace reeflark::local_services
