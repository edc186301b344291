#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>

#include "local_services/endpoints.h"

namespace reeflark::local_services {

class Words;

// Stands in for every server that the game talks to, over real TLS on a loopback port.
// Its keys, certificate and records are made at the first run and kept in one folder.
class Server {
 public:
  struct Options {
    std::filesystem::path folder;
    int port = 0;
    std::function<double()> wall_clock;  // Unix seconds; asked from several threads
  };

  static constexpr std::string_view kRecordsFile = "services.db";
  // What run() understands.
  static const std::string_view kCommands;

  explicit Server(Options options);
  ~Server();

  // A services.json that leads the game here.
  engine::Json client_settings() const;
  // Seeds a record, sets the clock or injects a fault. Throws std::invalid_argument for a line that it cannot read.
  void run(std::string_view command);
  // How many requests a "slow" or "hang" fault is keeping waiting, of those whose clients still wait.
  int held_requests() const;

 private:
  struct Held {
    double until;
    const Endpoints::Request* request;
  };
  struct Fault {
    double delay = 0;
    std::optional<Endpoints::Reply> reply;
  };

  double now() const { return options_.wall_clock() + clock_offset_; }
  Endpoints::Reply answer(const Endpoints::Request& request);
  void hold(std::unique_lock<std::mutex>& lock, const Endpoints::Request& request);
  bool waiting(const Held& held) const;
  void listen(const Certificate& certificate);
  void set_time(Words& words);
  void set_fault(Words& words);
  void replace_fault(Fault fault, bool wrong_keys);

  const Options options_;
  const Certificate certificate_;
  int port_;

  mutable std::mutex mutex_;
  Records records_;
  Endpoints endpoints_;
  double clock_offset_ = 0;
  Fault fault_;
  std::list<Held> held_;
  std::condition_variable released_;

  bool listening_properly_ = false;
  std::unique_ptr<TlsListener> listener_;
};

}  // namespace reeflark::local_services
