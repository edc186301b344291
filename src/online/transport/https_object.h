#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/world.h"

namespace engine {
class HttpWorker;
}

namespace reeflark::Jorb {

// Requests that nobody waits for. A worker thread sends at most one a second, and a routine hands over at most one
// answer a second: on the main thread, and in the order of the requests.
class HttpsObject : public engine::Component {
 public:
  static constexpr float requestTermTime = 1;
  static constexpr int kRefused = -1;

  int requestId = 0;

  void init();
  // Waits a moment for the request in flight. Those still queued are never sent.
  void Dispose();

  bool hasRequestWithId(int id) const;
  bool hasResponseInfoWithId(int id) const;
  bool hasRequestData() const;
  bool hasResponseData() const;

 protected:
  using Delivery = std::function<void(int id, const engine::HttpResponse& response)>;

  // The request's id, or kRefused.
  int addRequest(std::string url, std::optional<std::string> form, Delivery deliver);

  // The one T that the scene has, or else one on a holder of its own that outlives the scene.
  template <class T>
  static T& instance_of(const char* holder_name) {
    engine::Handle<T>& instance = engine::service<engine::Handle<T>>();
    if (instance) return *instance;
    instance = engine::world().root().get_in_children<T>();
    if (!instance) instance = engine::world().persistent().add_child(holder_name).add<T>();
    instance->init();
    return *instance;
  }

 private:
  engine::Routine IE_Deliver();
  void deliver_next();

  std::shared_ptr<engine::HttpWorker> worker_;
  std::map<int, Delivery> deliveries_;
};

}  // namespace reeflark::Jorb
