#pragma once

#include <atomic>
#include <future>

#include "app/application.h"
#include "local_services/server.h"
#include "platform/cloud_services.h"

namespace reeflark {

// The stand-in server inside the game's own process. It comes up on a thread while the first frames are drawn, and
// tells the game's wall clock, so that it keeps pace with a virtual one.
class StandInServer : public CloudServices, public engine::Object {
 public:
  explicit StandInServer(const Launch& launch);

  // None when the running game has no such server, or not yet.
  static local_services::Server* running();

 private:
  bool ready() override;

  const bool real_time_;
  std::atomic<double> wall_clock_;
  std::future<std::unique_ptr<local_services::Server>> starting_;
  std::unique_ptr<local_services::Server> server_;
};

}  // namespace reeflark
