/*
 * Runs a TLS listener whose threads bring their requests to answer(), while run() changes what
 * those requests will be told. The fault in force, the clock offset and the records are shared
 * between the two, and mutex_ guards them. A fault can delay an answer, replace it or change the
 * listener itself. Stopping a listener waits for its threads, and those need the mutex, so a
 * listener must be dropped only with the mutex free and the held requests let go.
 */
#include "local_services/server.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "local_services/words.h"

namespace reeflark::local_services {
namespace {

constexpr const char* kOwnNames = "IP:127.0.0.1,DNS:localhost";
// Longer than any client waits, yet not for ever: each held request takes up a thread.
constexpr double kHangSeconds = 35;

// create_directories() is true only when it made the folder, so one that was already there keeps
// its permissions.
const std::filesystem::path& private_folder(const std::filesystem::path& folder) {
  if (create_directories(folder)) permissions(folder, std::filesystem::perms::owner_all);
  return folder;
}

}  // namespace

const std::string_view Server::kCommands = R"(time UNIX | time +SECONDS
version none|soft|hard [NEW-APP-NOTICE]
coupon CODE CURRENCY=AMOUNT...
mail PLAYER "MESSAGE" CURRENCY=AMOUNT...
gift live|testermod|godmod NUMBER "MESSAGE" CURRENCY=AMOUNT...
backup PLAYER JSON
ban PLAYER | unban PLAYER
fault none|down|hang|slow SECONDS|status CODE|empty|junk|reply TEXT|bad-tag|untrusted|wrong-host)";

Server::Server(Options options)
    : options_(std::move(options)),
      certificate_(Certificate::ensure(private_folder(options_.folder), "server", kOwnNames)),
      port_(options_.port),
      records_(options_.folder / kRecordsFile),
      endpoints_(records_) {
  // Comes last, as requests can arrive from here on and need the records and endpoints ready.
  listen(certificate_);
}

// Lets held requests go, or the listener would have to wait out their delay. As the last member,
// listener_ is destroyed first, while the mutex and records that its threads use still exist.
Server::~Server() { replace_fault({}, false); }

engine::Json Server::client_settings() const {
  engine::Json servers;
  for (const char* host : {"clock_host", "clock_host_secondary", "game_host", "notice_host", "transfer_host",
                           "transfer_host_development"}) {
    servers.set(host, fmt::format("{}:{}", TlsListener::kAddress, port_));
  }
  servers.set("game_key", endpoints_.game_key).set("transfer_key", endpoints_.transfer_key);
  servers.set("ca_file", absolute(certificate_.file).string());
  return engine::Json().set("servers", std::move(servers));
}

int Server::held_requests() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::ranges::count_if(held_, [this](const Held& held) { return waiting(held); }));
}

void Server::listen(const Certificate& certificate) {
  // The old listener must free the port before the new one can bind it. port_ then keeps the real
  // number: a start with port 0 that was given 40123 comes back on 40123, so settings already
  // handed out stay true.
  listener_.reset();
  listener_ =
      std::make_unique<TlsListener>(port_, certificate, [this](const auto& request) { return answer(request); });
  port_ = listener_->port();
  listening_properly_ = certificate.file == certificate_.file;
}

Endpoints::Reply Server::answer(const Endpoints::Request& request) {
  std::unique_lock lock(mutex_);
  if (fault_.delay > 0) hold(lock, request);
  // Read after hold(), which gives up the mutex while it waits: a request held by "hang" gets the
  // 503 if "status 503" is set meanwhile.
  if (fault_.reply) return *fault_.reply;
  try {
    return endpoints_.answer(request, now());
  } catch (const std::exception& failure) {
    engine::log_error(fmt::format("The local server failed: {}", failure.what()));
    return {.status = 500};
  }
}

// The clock may be a game's and run at any speed, so it is watched rather than slept on. A client that gave up is
// let go at once: one that only the server remembers must not be counted as kept waiting.
void Server::hold(std::unique_lock<std::mutex>& lock, const Endpoints::Request& request) {
  // A list keeps this iterator valid while other threads add and remove their entries during the
  // wait. The deadline is on the server's clock, so "time +100" ends a hang of 35 seconds at once.
  const auto held = held_.insert(held_.end(), {.until = now() + fault_.delay, .request = &request});
  while (waiting(*held)) released_.wait_for(lock, std::chrono::milliseconds(1));
  held_.erase(held);
}

bool Server::waiting(const Held& held) const { return held.until > now() && !held.request->abandoned(); }

void Server::run(std::string_view command) {
  Words words(command);
  const std::string verb = words.next();
  // Must come before the lock: set_fault() takes the mutex itself, and may stop a listener whose
  // threads are waiting for it.
  if (verb == "fault") return set_fault(words);

  const std::lock_guard lock(mutex_);
  if (verb == "time") return set_time(words);
  if (verb == "ban" || verb == "unban") return records_.set_banned(words.next(), verb == "ban");
  if (verb == "version") {
    endpoints_.update_state = words.choice({"none", "soft", "hard"});
    endpoints_.new_app_notice = words.empty() ? std::nullopt : std::optional(words.integer());
  } else if (verb == "coupon") {
    // Words are read into variables first, because the order in which a call's arguments are
    // evaluated is not fixed.
    const std::string code = words.next();
    records_.add_coupon(code, words.amounts());
  } else if (verb == "mail") {
    const std::string player = words.next();
    const std::string message = words.next();
    records_.add_mail(player, message, words.amounts());
  } else if (verb == "gift") {
    const std::string branch = words.next();
    const int number = words.integer();
    const std::string message = words.next();
    records_.add_gift(branch, number, message, words.amounts());
  } else if (verb == "backup") {
    const std::string player = words.next();
    records_.set_backup(player, words.json());
  } else {
    throw std::invalid_argument(fmt::format("no such command: {}", verb));
  }
}

void Server::set_time(Words& words) {
  const bool relative = words.rest().starts_with('+');
  // With the wall clock at 1000 and an offset of 50, "time 2000" adds 2000 - 1050 = 950, and now()
  // gives 2000. "time +30" adds just 30.
  clock_offset_ += words.number() - (relative ? 0 : now());
}

void Server::set_fault(Words& words) {
  const std::string kind = words.next();
  const bool of_the_listener = kind == "down" || kind == "untrusted" || kind == "wrong-host";
  Fault fault;
  if (kind == "hang" || kind == "slow") {
    fault.delay = kind == "hang" ? kHangSeconds : words.number();
  } else if (kind == "status") {
    fault.reply = {.status = words.integer()};
  } else if (kind == "empty" || kind == "reply") {
    fault.reply = {.body = std::string(words.rest())};
  } else if (kind == "junk") {
    fault.reply = {.body = "<html><body>Please sign in to the harbor's wi-fi.</body></html>"};
  } else if (kind != "none" && kind != "bad-tag" && !of_the_listener) {
    throw std::invalid_argument(fmt::format("no such fault: {}", kind));
  }
  // Whatever can be malformed has been read by now, so a bad command leaves the old fault in
  // force. Held requests are let go before a listener is stopped below.
  replace_fault(std::move(fault), kind == "bad-tag");

  if (kind == "down") {
    listener_.reset();
    listening_properly_ = false;
  } else if (kind == "untrusted") {
    listen(Certificate::ensure(options_.folder, "stranger", kOwnNames));
  } else if (kind == "wrong-host") {
    listen(certificate_.reissued("elsewhere", "DNS:elsewhere.example"));
  } else if (!listening_properly_) {
    listen(certificate_);
  }
}

void Server::replace_fault(Fault fault, bool wrong_keys) {
  const std::lock_guard lock(mutex_);
  fault_ = std::move(fault);
  endpoints_.wrong_keys = wrong_keys;
  // This deadline lies before any clock reading, so waiting() turns false, and each thread then
  // removes its own entry.
  for (Held& held : held_) held.until = std::numeric_limits<double>::lowest();
  released_.notify_all();
}

}  // namespace reeflark::local_services
