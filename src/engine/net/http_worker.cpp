/*
 * Hands requests from the owner's thread to a worker thread and brings the answers back. push()
 * queues a request, a later tick() moves the clock and wakes run(), which sends it without holding
 * a lock and queues the answer for pop(). request_lock_ guards the requests and the flags,
 * answer_lock_ the answers. The clock, the deadline and the abandon flag are atomic because the
 * transfer checks them while no lock is held.
 */
#include "engine/net/http_worker.h"

#include <algorithm>

namespace engine {
namespace {

template <class Queue>
bool holds(const Queue& queue, std::optional<int> id) {
  return std::any_of(queue.begin(), queue.end(), [&](const auto& entry) { return !id || entry.id == *id; });
}

}  // namespace

HttpWorker::HttpWorker(std::string ca_file, double pause_seconds)
    : client_(std::move(ca_file)), pause_(pause_seconds), thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() { stop({}); }

void HttpWorker::push(int id, HttpRequest request) {
  const std::lock_guard lock(request_lock_);
  requests_.push_back({id, std::move(request), now_});
}

std::optional<HttpWorker::Answer> HttpWorker::pop() {
  const std::lock_guard lock(answer_lock_);
  if (answers_.empty()) return std::nullopt;
  Answer first = std::move(answers_.front());
  answers_.pop_front();
  return first;
}

void HttpWorker::tick(double now) {
  const std::lock_guard lock(request_lock_);
  now_ = now;
  if (sending_ && must_give_up()) client_.wake();
  if (!sending_ && due()) changed_.notify_all();
}

// A request in flight is in neither queue; only activity() shows it.
bool HttpWorker::has_request(std::optional<int> id) const {
  const std::lock_guard lock(request_lock_);
  return holds(requests_, id);
}

bool HttpWorker::has_answer(std::optional<int> id) const {
  const std::lock_guard lock(answer_lock_);
  return holds(answers_, id);
}

HttpWorker::Activity HttpWorker::activity() const {
  const std::lock_guard lock(request_lock_);
  if (sending_ && must_give_up()) return Activity::giving_up;
  return sending_ || due() ? Activity::sending : Activity::idle;
}

void HttpWorker::stop(std::chrono::milliseconds grace) {
  if (!thread_.joinable()) return;
  std::unique_lock lock(request_lock_);
  // This makes due() false, so run() takes no further request and leaves after the current one.
  stopping_ = true;
  changed_.notify_all();
  changed_.wait_for(lock, grace, [this] { return !sending_; });
  lock.unlock();

  // Set before the wake-up, so that the woken transfer sees it. The lock is released by now, since
  // run() needs it to finish.
  abandoned_ = true;
  client_.wake();
  thread_.join();
}

bool HttpWorker::due() const {
  // A request pushed at 10.0 does not start on a tick at 10.0, but may on one at 10.02.
  return !stopping_ && !requests_.empty() && now_ >= resume_at_ && now_ > requests_.front().queued_at;
}

void HttpWorker::run() {
  std::unique_lock lock(request_lock_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || due(); });
    if (stopping_) return;
    const Job job = std::move(requests_.front());
    requests_.pop_front();
    sending_ = true;
    // This deadline follows the ticked clock, while curl's own timeout runs in real time;
    // whichever comes first ends the transfer.
    deadline_ = now_ + job.request.timeout;
    lock.unlock();

    Answer answer{job.id, client_.send(job.request, [this] { return must_give_up(); })};
    {
      const std::lock_guard answering(answer_lock_);
      answers_.push_back(std::move(answer));
    }

    lock.lock();
    // Cleared only after the answer is queued, so whoever sees the worker idle can already pop it.
    sending_ = false;
    resume_at_ = now_ + pause_;
    changed_.notify_all();
  }
}

}  // namespace engine
