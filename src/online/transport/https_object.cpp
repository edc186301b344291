/*
 * Numbers requests, queues them on a worker thread and hands each answer to the callback stored
 * under its id. init makes the worker and starts the delivery routine, so it has to run before the
 * other methods.
 */
#include "online/transport/https_object.h"

#include <limits>

#include "core/my_debug.h"
#include "engine/base/log.h"
#include "engine/net/http_worker.h"
#include "engine/net/web.h"

namespace reeflark::Jorb {
namespace {

// Long enough for a cloud save to get through, and short enough not to feel like a hang.
constexpr std::chrono::seconds kPatienceAtQuit{2};

}  // namespace

void HttpsObject::init() {
  requestId = 0;
  deliveries_.clear();
  worker_ = engine::web().make_worker(requestTermTime);
  // Stopping first keeps a repeated init from leaving two delivery routines running.
  stop_routines();
  start_routine(IE_Deliver());
}

void HttpsObject::Dispose() {
  MyDebug::Log("stopAsyncThread() ");
  worker_->stop(kPatienceAtQuit);
}

bool HttpsObject::hasRequestWithId(int id) const { return worker_->has_request(id); }
bool HttpsObject::hasResponseInfoWithId(int id) const { return worker_->has_answer(id); }
bool HttpsObject::hasRequestData() const { return worker_->has_request(); }
bool HttpsObject::hasResponseData() const { return worker_->has_answer(); }

int HttpsObject::addRequest(std::string url, std::optional<std::string> form, Delivery deliver) {
  // Wrapping to 0 avoids an int overflow and keeps ids from going negative, where they could meet
  // kRefused.
  requestId = requestId == std::numeric_limits<int>::max() ? 0 : requestId + 1;
  MyDebug::Log(fmt::format("addRequest() id : {}", requestId));
  // An id can be taken only after the count has wrapped. The count has moved on by then, so the
  // next call tries the next id.
  if (!deliveries_.try_emplace(requestId, std::move(deliver)).second) {
    MyDebug::Log(fmt::format("Request {} is still pending", requestId));
    return kRefused;
  }
  worker_->push(requestId, {std::move(url), std::move(form), {"Content-Type: application/x-www-form-urlencoded"}});
  return requestId;
}

engine::Routine HttpsObject::IE_Deliver() {
  while (true) {
    deliver_next();
    co_await engine::seconds(requestTermTime);
  }
}

void HttpsObject::deliver_next() {
  const std::optional<engine::HttpWorker::Answer> answer = worker_->pop();
  if (!answer) return;
  if (!answer->response.ok()) MyDebug::Log("Exception / " + answer->response.error);
  // The entry leaves the map before its callback runs, so it is called once at most. An exception
  // is logged here and does not end the delivery routine.
  try {
    deliveries_.extract(answer->id).mapped()(answer->id, answer->response);
  } catch (const std::exception& failure) {
    engine::log_error(fmt::format("The answer to request {} was not handled: {}", answer->id, failure.what()));
  }
}

}  // namespace reeflark::Jorb
