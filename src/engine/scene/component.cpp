/*
 * Moves a component through its life by flags: the setters change one, and settle alone works out
 * which of wake, on_enable and on_disable must follow. Changing enabled leaves routines alone,
 * while destroy stops them.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() { stop_routines(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  settle();
}

void Component::destroy() {
  // A second call stops here, so the world's list gets it once.
  if (std::exchange(doomed_, true)) return;
  world().doomed_components_.emplace_back(this);
  stop_routines();
  settle();
}

RoutineHandle Component::start_routine(Routine routine) {
  if (!node_->active() || doomed_) return {};
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.running(); });
  RoutineScheduler& scheduler = *world().routines_;
  // Listed before it runs, so that its first step can stop it.
  RoutineHandle handle = routines_.emplace_back(scheduler.add(std::move(routine)));
  scheduler.run_first_step();
  return handle;
}

void Component::stop_resting() {
  if (std::exchange(resting_, false) && live_) world().enlist(*this);
}

void Component::stop_routines() {
  // The list is emptied first, so stopping a routine cannot disturb the walk.
  for (RoutineHandle& routine : std::exchange(routines_, {})) routine.stop();
}

void Component::settle() {
  if (held_) return;
  if (!awake_ && node_->active() && !doomed_) {
    // Held meanwhile: a wake that toggles its own node must finish before on_enable runs.
    awake_ = held_ = true;
    wake();
    held_ = false;
  }
  const bool should_live = awake_ && enabled_ && node_->active() && !doomed_;
  if (should_live == live_) return;
  // Set before the callbacks, so one that changes a flag settles against the new state.
  live_ = should_live;
  if (!live_) return on_disable();
  world().enlist(*this);
  on_enable();
}

}  // namespace engine
