/*
 * Runs a server inside the game's process and points the game's settings at it. The constructor
 * starts it on another thread, and ready, once it returns true, has taken over the server and
 * merged its client settings into the shared ones. The server's clock follows the device's time,
 * copied at each input event.
 */
#include "app/stand_in_server.h"

#include "engine/base/log.h"
#include "engine/net/web.h"
#include "online/service_settings.h"

namespace reeflark {

using local_services::Server;

namespace {

// Nobody looks after this server, and without it the player would never get a daily reward again.
std::unique_ptr<Server> start_server(const Server::Options& options) {
  try {
    return std::make_unique<Server>(options);
  } catch (const engine::StoreError& failure) {
    // Only damaged records are worth a second try with a fresh file. Other failures are rethrown,
    // and the future carries them to ready.
    if (!failure.damaged) throw;
  }
  const std::filesystem::path kept = engine::move_aside(options.folder / Server::kRecordsFile);
  engine::log_error("The local server's records cannot be read; they are kept as " + kept.string());
  return std::make_unique<Server>(options);
}

}  // namespace

StandInServer::StandInServer(const Launch& launch)
    : real_time_(launch.real_time), wall_clock_(engine::device().unix_time) {
  // With a server time of 5000 and a wall clock of 2000 the offset is 3000, so at 2010 the server
  // reads 5010. Without a given time it is 0.
  const double offset = launch.server_time.value_or(wall_clock_) - wall_clock_;
  const Server::Options options{.folder = launch.data_dir / "services",
                                .wall_clock = [this, offset] { return wall_clock_ + offset; }};
  starting_ = std::async(std::launch::async, start_server, options);
  engine::world().on_input.add(*this, [this] { wall_clock_ = engine::device().unix_time; });
}

Server* StandInServer::running() {
  const auto* stand_in = dynamic_cast<StandInServer*>(engine::world().find_service<CloudServices>());
  return stand_in ? stand_in->server_.get() : nullptr;
}

bool StandInServer::ready() {
  if (!starting_.valid()) return true;
  // In real time this only looks, so that frames go on. Otherwise get below blocks, and the frame
  // does not depend on how fast the thread is.
  if (real_time_ && starting_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // Leaves the future invalid, so later calls return at the top and this setup runs once.
  server_ = starting_.get();

  ServiceSettings& settings = engine::service<ServiceSettings>();
  settings.read(server_->client_settings(), {});
  settings.servers.in_this_process = true;
  engine::web().ca_file = settings.servers.ca_file;
  engine::web().held_requests = [this] { return server_->held_requests(); };
  return true;
}

}  // namespace reeflark
