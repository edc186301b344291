/*
 * Connects worker threads to the world's frames. begin_frame() runs on the world's input event,
 * hands the world's unscaled time to each living worker and, in lockstep, holds the frame while
 * must_wait() says so. fetch() borrows a worker from the pool and looks for its answer once a
 * frame.
 */
#include "engine/net/web.h"

#include "engine/net/http_worker.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A server that is not ours may hang without saying so.
constexpr auto kPatience = 5s;

}  // namespace

Web& web() { return service<Web>(); }

Web::Web() { world().on_input.add(this, &Web::begin_frame); }

Routine Web::fetch(HttpRequest request, HttpResponse* response) {
  // Holding this pointer until the routine ends is what marks the worker as in use.
  const std::shared_ptr<HttpWorker> worker = free_worker();
  worker->push(0, std::move(request));
  std::optional<HttpWorker::Answer> answer;
  while (!answer) {
    co_await next_frame();
    answer = worker->pop();
  }
  *response = std::move(answer->response);
}

std::shared_ptr<HttpWorker> Web::make_worker(double pause_seconds) {
  auto worker = std::make_shared<HttpWorker>(ca_file, pause_seconds);
  // Sets the clock before any push, so that the first request is stamped with world time and not
  // with 0.
  worker->tick(world().time.unscaled_elapsed);
  workers_.push_back(worker);
  return worker;
}

std::shared_ptr<HttpWorker> Web::free_worker() {
  for (const auto& worker : pool_) {
    // A request whose routine has ended may still be queued and not yet due, when activity() alone
    // would say idle.
    const bool in_use = worker.use_count() > 1 || worker->has_request();
    if (in_use || worker->activity() != HttpWorker::Activity::idle) continue;
    worker->pop();  // the answer to a routine that ended before it came
    return worker;
  }
  return pool_.emplace_back(make_worker(0));
}

void Web::begin_frame() {
  // Must come first, since lock() on an expired worker would give null below.
  std::erase_if(workers_, [](const auto& worker) { return worker.expired(); });
  for (const auto& worker : workers_) worker.lock()->tick(world().time.unscaled_elapsed);
  if (!lockstep) return;

  const auto limit = std::chrono::steady_clock::now() + kPatience;
  while (must_wait()) {
    // Stays set across frames, so a hanging server costs the wait once and not in each frame,
    // until nothing needs waiting for.
    if (out_of_patience_) return;
    std::this_thread::sleep_for(50us);
    out_of_patience_ = std::chrono::steady_clock::now() > limit;
  }
  out_of_patience_ = false;
}

bool Web::must_wait() const {
  int sending = 0;
  for (const auto& worker : workers_) {
    const HttpWorker::Activity activity = worker.lock()->activity();
    if (activity == HttpWorker::Activity::giving_up) return true;
    sending += activity == HttpWorker::Activity::sending;
  }
  // Two requests in flight with one held still wait; one in flight and held does not.
  return sending > 0 && sending > (held_requests ? held_requests() : 0);
}

}  // namespace engine
