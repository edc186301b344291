// The world's way to HTTPS servers. Requests run on other threads, and their answers come on a later frame.
//
// In lockstep, a frame first waits for the requests in flight, so each is answered in the very next frame and a
// scripted run repeats exactly. It does not wait for those that the server holds back on purpose.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"
#include "engine/net/http.h"
#include "engine/scene/routine.h"

namespace engine {

class HttpWorker;

class Web : public Object {
 public:
  Web();

  std::string ca_file;  // for the workers made from now on
  bool lockstep = false;
  std::function<int()> held_requests;

  // Awaited from the routine that owns `response`.
  Routine fetch(HttpRequest request, HttpResponse* response);
  // A worker of the caller's own, kept in time with the world.
  std::shared_ptr<HttpWorker> make_worker(double pause_seconds);

 private:
  void begin_frame();
  bool must_wait() const;
  std::shared_ptr<HttpWorker> free_worker();

  std::vector<std::weak_ptr<HttpWorker>> workers_;
  std::vector<std::shared_ptr<HttpWorker>> pool_;
  bool out_of_patience_ = false;
};

Web& web();

}  // namespace engine
