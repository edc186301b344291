// A behaviour on a node. Override the steps that you need; the world calls them in this order:
//
//   wake        once, when the node is first active (so a view that builds itself here costs nothing until shown)
//   on_enable   whenever it becomes enabled on an active node; on_disable when that ends. Both are synchronous.
//   start       once, in the next frame's start phase, or before its first update
//   update, animate, tween, late_update   every frame, each phase in the order of enabling, or of waking from a rest
//   on_destroy  at the end of the frame in which it was destroyed, if it ever woke
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

enum class Phase { update, animate, tween, late_update };

class Component : public Object {
 public:
  ~Component() override;

  // Not available in the constructor.
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, awake and on an active node.
  bool live() const { return live_; }
  // Removes this component alone, at the end of the frame; it is disabled at once.
  void destroy();

  // Does nothing on an inactive node.
  RoutineHandle start_routine(Routine routine);
  void stop_routines();

  virtual void wake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void animate() {}
  virtual void tween() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  // Both go to every component that has woken and whose node is active.
  virtual void on_pause(bool /*paused*/) {}
  virtual void on_quit() {}

 protected:
  // For one that has nothing to do in its steps of the frame until something happens to it: the frame no longer visits
  // it until it stops resting, or is enabled again.
  void rest() { resting_ = true; }
  void stop_resting();

 private:
  friend class Node;
  friend class World;

  // Brings wake, on_enable and on_disable in line with the flags.
  void settle();

  Node* node_ = nullptr;
  std::vector<RoutineHandle> routines_;
  uint8_t phases_ = 0;  // one bit for each Phase that the class overrides
  uint8_t listed_ = 0;  // one bit for each Phase whose list holds it
  bool enabled_ = true;
  bool held_ = true;  // added, but its Assembly is still open
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool resting_ = false;
};

// So that a frame visits only the components that have something to do in it.
template <class T>
constexpr uint8_t overridden_phases() {
  using Inherited = void (Component::*)();
  constexpr bool kUpdate = !requires { requires std::same_as<decltype(&T::update), Inherited>; };
  constexpr bool kAnimate = !requires { requires std::same_as<decltype(&T::animate), Inherited>; };
  constexpr bool kTween = !requires { requires std::same_as<decltype(&T::tween), Inherited>; };
  constexpr bool kLate = !requires { requires std::same_as<decltype(&T::late_update), Inherited>; };
  return kUpdate | kAnimate << 1 | kTween << 2 | kLate << 3;
}

}  // namespace engine
