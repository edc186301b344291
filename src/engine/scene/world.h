// One running game: its scene tree, its clock, its random generators and its services. There is one at a time, and a
// process may build and tear down any number in turn. It needs no display and no sound device.
//
// A frame runs: input, starts, updates, routines, animators, tweens, late updates, drawing, end-of-frame waits,
// destruction.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"

namespace engine {

class RoutineScheduler;

struct Time {
  static constexpr float kLongestFrame = 1.0F / 3;

  float scale = 1;
  float delta = 0;  // scaled seconds of this frame
  float unscaled_delta = 0;
  double elapsed = 0;  // scaled seconds since the world was made
  double unscaled_elapsed = 0;
  int64_t frame = 0;
};

class World {
 public:
  explicit World(uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World* current() { return current_; }

  Time time;
  Random random;         // for the rules: the same seed gives the same save
  Random visual_random;  // for looks and sounds, which must never disturb the rules

  Event<> on_input;  // first in a frame, with the frame time already set
  Event<> on_draw;   // after the late updates; listeners only read the scene

  // The parent of the running scene's objects.
  Node& scene() const { return *scene_; }
  // The parent of the objects that outlive a scene.
  Node& persistent() const { return *persistent_; }
  Node& root() const { return *root_; }

  // At the end of the frame, destroys the running scene and builds the next inside one Assembly.
  // Before the first frame it does so at once.
  void load_scene(std::function<void(Node&)> build);

  void step(float real_seconds);
  void pause(bool paused);
  void quit();

  // Services are the world's single instances (content, device, audio, ...). They outlive the scene, and end in the
  // reverse of the order in which they came.
  template <class T, class Made = T, class... Args>
  Made& provide(Args&&... args) {
    auto made = std::make_shared<Made>(std::forward<Args>(args)...);
    services_.emplace_back(typeid(T), std::shared_ptr<T>(made));
    service_index_.try_emplace(typeid(T).name(), services_.back().second.get());
    return *made;
  }

  template <class T>
  T* find_service() const {
    return static_cast<T*>(find_service(typeid(T)));
  }

  // A service that can be made without arguments is made at its first use.
  template <class T>
  T& service() {
    if (T* found = find_service<T>()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
      return provide<T>();
    } else {
      throw_missing_service(typeid(T));
    }
  }

 private:
  friend class Assembly;
  friend class Component;
  friend class Node;

  void* find_service(const std::type_info& type) const;
  [[noreturn]] static void throw_missing_service(const std::type_info& type);
  void enlist(Component& component);
  void run_starts();
  void run_phase(Phase phase, void (Component::*callback)());
  void broadcast(const std::function<void(Component&)>& call);
  void run_destruction();
  void swap_scene();
  static void retire(Component& component);
  static void retire(Node& node);

  static inline World* current_ = nullptr;

  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  // The services by the name of their type; a frame asks for the device, the input and the like hundreds of times.
  std::unordered_map<const char*, void*> service_index_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<Node> root_;
  Node* persistent_;
  Node* scene_;
  Assembly* assembly_ = nullptr;
  std::vector<Handle<Component>> unstarted_;
  std::array<std::vector<Handle<Component>>, 4> phases_;
  std::vector<Handle<Component>> doomed_components_;
  std::vector<Handle<Node>> doomed_nodes_;
  std::function<void(Node&)> next_scene_;
};

inline World& world() { return *World::current(); }
inline float delta_time() { return world().time.delta; }

template <class T>
T& service() {
  return world().service<T>();
}

}  // namespace engine
