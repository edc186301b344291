/*
 * Runs an HttpWorker against a TLS listener on the loopback address and checks the order of its
 * answers, its timeouts, its stopping and the protocols that it takes. Time is a number passed to
 * tick(), so a timeout of many seconds takes no real waiting. The listener's handler runs beside
 * the test, and two promises link them: one tells the test that a request has arrived, the other
 * holds the reply back until the fixture goes.
 */
#include "engine/net/http_worker.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>

#include "local_services/tls_listener.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using reeflark::local_services::Certificate;
using reeflark::local_services::TlsListener;

class HttpWorkerTest : public testing::Test {
 protected:
  // The body runs before any member is destroyed, so a handler still blocked on /hang is let go
  // while the server and the promises exist.
  ~HttpWorkerTest() override { end_hanging.set_value(); }

  HttpRequest post(std::string_view path, std::string body = "") const {
    return {fmt::format("https://127.0.0.1:{}{}", server.port(), path), std::move(body)};
  }

  // Ticks with the same time on every pass, so waiting here does not move the worker's clock. It
  // has no limit: an answer that does not come hangs the test.
  HttpWorker::Answer next_answer(HttpWorker& from, double now) {
    while (true) {
      from.tick(now);
      if (auto answer = from.pop()) return *answer;
      std::this_thread::yield();
    }
  }

  // Returns once the server holds the request, so it is surely in flight. A promise can be set and
  // give out its future once, so a test may call this once.
  void start_hanging_request() {
    worker.push(1, post("/hang"));
    worker.tick(1);
    hanging.get_future().wait();
  }

  // Declared ahead of the server, whose handler uses both; members are destroyed in reverse, so
  // the server goes first.
  std::promise<void> hanging, end_hanging;
  const Certificate certificate = Certificate::ensure(std::filesystem::current_path(), "threads", "IP:127.0.0.1");
  TlsListener server{0, certificate, [this, ended = end_hanging.get_future().share()](const auto& request) {
                       if (request.path == "/hang") {
                         hanging.set_value();
                         ended.wait();
                       }
                       if (request.path.starts_with("/to/"))
                         return TlsListener::Reply{.status = 302,
                                                   .location = fmt::format("{}://127.0.0.1:{}/landed",
                                                                           request.path.substr(4), server.port())};
                       if (request.path == "/landed") return TlsListener::Reply{.body = "landed"};
                       return TlsListener::Reply{.body = request.body};
                     }};
  HttpWorker worker{certificate.file, 1};
};

TEST_F(HttpWorkerTest, AnswersInOrderWhileItsOwnerKeepsAskingAndAdding) {
  constexpr int kRequests = 60;
  HttpWorker other(certificate.file, 0);
  int queued = 0;
  double now = 0;
  for (int answered = 0; answered < kRequests; worker.tick(now += 1e-3)) {
    if (queued < kRequests) {
      worker.push(queued, {post("/", std::to_string(queued)).url, std::to_string(queued), {}, 1e6});
      other.push(queued++, post("/"));
    }
    other.tick(1);
    worker.has_request(queued);
    worker.activity();
    if (const auto answer = worker.pop()) {
      EXPECT_EQ(answer->id, answered);
      EXPECT_EQ(answer->response.body, std::to_string(answered++));
    }
  }
  // Sixty answers have 59 gaps, and the worker built with 1 spends at least a second of the given
  // clock on each.
  EXPECT_GE(now, kRequests - 1);
}

TEST_F(HttpWorkerTest, TimesOutByTheClockThatItIsGiven) {
  start_hanging_request();
  // The request went out at 1, so 30.9 is 29.9 seconds into it and 31 is exactly 30.
  worker.tick(30.9);
  EXPECT_EQ(worker.activity(), HttpWorker::Activity::sending);
  EXPECT_FALSE(next_answer(worker, 31).response.ok());
}

TEST_F(HttpWorkerTest, StoppingAnswersTheRequestInFlightAndSendsNoOther) {
  start_hanging_request();
  worker.push(2, post("/"));
  worker.stop(10ms);
  EXPECT_FALSE(next_answer(worker, 100).response.ok());
  EXPECT_TRUE(worker.has_request(2));
}

TEST_F(HttpWorkerTest, SpeaksNothingButHttpsAndIsRedirectedOnlyToHttps) {
  worker.push(1, {"file://" + certificate.file.string()});
  EXPECT_THAT(next_answer(worker, 1).response.error, testing::HasSubstr("protocol"));

  worker.push(2, post("/to/https"));
  EXPECT_EQ(next_answer(worker, 2).response.body, "landed");
  worker.push(3, post("/to/http"));
  const HttpResponse plain = next_answer(worker, 3).response;
  // Had the redirect been followed, the body would be "landed", as it is over https.
  EXPECT_THAT(plain.error, testing::HasSubstr("protocol"));
  EXPECT_EQ(plain.body, "");
}

}  // namespace
}  // namespace engine
