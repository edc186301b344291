// One thread that sends queued requests in order and queues their answers. Its pause between requests and their
// timeouts run on the clock that tick() hands it, so they keep pace with a game that runs faster than real time.
// Every call is for the one thread that owns it, and only stop() blocks.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/http_client.h"

namespace engine {

class HttpWorker {
 public:
  struct Answer {
    int id = 0;
    HttpResponse response;
  };

  enum class Activity { idle, sending, giving_up };

  HttpWorker(std::string ca_file, double pause_seconds);
  ~HttpWorker();

  // The request starts at the next tick at the earliest.
  void push(int id, HttpRequest request);
  std::optional<Answer> pop();
  void tick(double now);

  // Without an id: any at all.
  bool has_request(std::optional<int> id = std::nullopt) const;
  bool has_answer(std::optional<int> id = std::nullopt) const;
  // A request that is due counts as being sent.
  Activity activity() const;

  // Lets the request in flight run for `grace` and ends the thread. That request is answered; queued ones never are.
  void stop(std::chrono::milliseconds grace);

 private:
  struct Job {
    int id = 0;
    HttpRequest request;
    double queued_at = 0;
  };

  void run();
  bool due() const;
  bool must_give_up() const { return abandoned_ || now_ >= deadline_; }

  HttpClient client_;
  const double pause_;

  mutable std::mutex request_lock_;  // the worker never holds both locks
  std::condition_variable changed_;
  std::deque<Job> requests_;
  double resume_at_ = 0;
  bool sending_ = false;
  bool stopping_ = false;

  mutable std::mutex answer_lock_;
  std::deque<Answer> answers_;

  std::atomic<double> now_ = 0;
  std::atomic<double> deadline_ = 0;
  std::atomic<bool> abandoned_ = false;
  std::thread thread_;
};

}  // namespace engine
