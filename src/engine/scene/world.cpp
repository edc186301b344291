/*
 * Advances the game one frame at a time and owns its nodes, routines and services. Components to
 * be started, called in a phase or destroyed wait in lists of handles that step() works through at
 * fixed points, so callbacks may add to them meanwhile. Handles and flags are tested right before
 * use, because an earlier callback may have changed or ended the object. Ending has two parts:
 * retire() disables and notifies, and only then is memory freed.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/routine_scheduler.h"

namespace engine {
namespace {

// Without it both generators would start from the same seed and draw the same sequence.
constexpr uint64_t kVisualSeedOffset = 0x5EA5EA5EA;

uint8_t bit(Phase phase) { return 1 << static_cast<int>(phase); }

}  // namespace

World::World(uint64_t seed)
    : random(seed),
      visual_random(seed + kVisualSeedOffset),
      routines_(std::make_unique<RoutineScheduler>()),
      root_(new Node("")),
      persistent_(&root_->add_child("persistent")),
      scene_(&root_->add_child("scene")) {
  // Throwing here skips the destructor, so current_ goes on pointing at the world that already
  // exists.
  if (current_) throw std::logic_error("there is a world already");
  current_ = this;
}

World::~World() {
  // Everything still exists while on_destroy runs. Nodes go before routines, routines before
  // services, and current_ is cleared last, so a service can still reach the world as it ends.
  retire(*root_);
  root_.reset();
  routines_.reset();
  while (!services_.empty()) {
    // Held locally so that it is destroyed after its entries are gone. The index keeps the first
    // service of a type, so a second one of that type must not remove the first one's entry.
    const std::shared_ptr<void> last = std::move(services_.back().second);
    // One that asks for another as it ends finds those that have not ended yet, and only those.
    if (const auto known = service_index_.find(services_.back().first.name()); known->second == last.get())
      service_index_.erase(known);
    services_.pop_back();
  }
  current_ = nullptr;
}

void World::load_scene(std::function<void(Node&)> build) {
  next_scene_ = std::move(build);
  // During a frame the request only waits, and a later one replaces it.
  if (time.frame == 0) swap_scene();
}

void World::swap_scene() {
  // Emptied first, so that a load_scene() made during a frame's swap is kept for the next frame
  // instead of being lost.
  const auto build = std::exchange(next_scene_, nullptr);
  retire(*scene_);
  delete scene_;
  scene_ = &root_->add_child("scene");
  const Assembly assembly;
  build(*scene_);
}

void World::step(float real_seconds) {
  ++time.frame;
  // A hitch of 1 s counts as 1/3 s; at scale 0.5, delta is then 1/6 s. Negative input counts as 0.
  time.unscaled_delta = std::clamp(real_seconds, 0.0F, Time::kLongestFrame);
  time.delta = time.unscaled_delta * time.scale;
  time.unscaled_elapsed += time.unscaled_delta;
  time.elapsed += time.delta;

  on_input.raise();
  run_starts();
  run_phase(Phase::update, &Component::update);
  routines_->resume_due();
  run_phase(Phase::animate, &Component::animate);
  run_phase(Phase::tween, &Component::tween);
  run_phase(Phase::late_update, &Component::late_update);
  on_draw.raise();
  routines_->resume_at_frame_end();
  run_destruction();
  // Last, so the old scene completes its frame; the new one has its first phases in the next
  // step().
  if (next_scene_) swap_scene();
}

void World::pause(bool paused) {
  broadcast([paused](Component& component) { component.on_pause(paused); });
}

void World::quit() { broadcast(&Component::on_quit); }

void World::broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : root_->all_in_children<Component>()) {
    if (component->awake_ && !component->doomed_) call(*component);
  }
}

void World::enlist(Component& component) {
  component.resting_ = false;
  if (!component.started_) unstarted_.emplace_back(&component);
  for (const Phase phase : {Phase::update, Phase::animate, Phase::tween, Phase::late_update}) {
    // Only phases not yet listed are added: with phases_ 0b0101 and listed_ 0b0001, just 0b0100
    // is. Otherwise a component enabled again would be called twice a frame.
    if (component.phases_ & ~component.listed_ & bit(phase)) phases_[static_cast<int>(phase)].emplace_back(&component);
  }
  component.listed_ = component.phases_;
}

void World::run_starts() {
  // A start() may enlist more components, so batches are taken until none is left. One that is not
  // live drops out with started_ still false, and enlist() can list it again.
  while (!unstarted_.empty()) {
    for (const auto& component : std::exchange(unstarted_, {})) {
      if (component && component->live_ && !std::exchange(component->started_, true)) component->start();
    }
  }
}

void World::run_phase(Phase phase, void (Component::*callback)()) {
  std::vector<Handle<Component>>& listed = phases_[static_cast<int>(phase)];
  bool any_gone = false;
  // Components that a callback enlists are appended to the list, which would move it from under an iterator, and they
  // wait for the next frame.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): it grows
    Component* component = listed[i].get();
    // Catches components enlisted since run_starts(), so that start() still comes before their
    // first callback.
    if (component && component->live_ && !std::exchange(component->started_, true)) component->start();
    // Tested again, since start() may have disabled the component.
    if (component && component->live_ && !component->resting_) {
      (component->*callback)();
    } else {
      any_gone = true;
    }
  }
  if (!any_gone) return;
  std::erase_if(listed, [phase](const Handle<Component>& component) {
    const bool gone = !component || !component->live_ || component->resting_;
    // Without this, enlist() would take the component for listed and it would never get this phase
    // again.
    if (component && gone) component->listed_ &= ~bit(phase);
    return gone;
  });
}

void World::run_destruction() {
  // An on_destroy may doom more, hence the loop.
  while (!doomed_components_.empty() || !doomed_nodes_.empty()) {
    for (const auto& component : std::exchange(doomed_components_, {})) {
      if (!component) continue;
      retire(*component);
      auto& siblings = component->node_->components_;
      const auto place = std::ranges::find(siblings, component.get(), &std::unique_ptr<Component>::get);
      // Taken out of the list before it is destroyed, so its destructor meets a consistent list of
      // siblings.
      const std::unique_ptr<Component> ending = std::move(*place);
      siblings.erase(place);
    }
    for (const auto& node : std::exchange(doomed_nodes_, {})) {
      // It may have been freed along with its parent earlier in this batch.
      if (!node) continue;
      retire(*node);
      delete node.get();
    }
  }
}

void World::retire(Component& component) {
  component.doomed_ = true;
  // Clearing the flag as it is read gives on_destroy at most once, and only to components that
  // have woken.
  if (std::exchange(component.awake_, false)) component.on_destroy();
}

// All of it is disabled and told of its end before any of it is freed, so that parts may still reach each other.
void World::retire(Node& node) {
  node.doomed_ = true;
  node.set_active(false);
  // Inactive ones must be included, as the node has just been switched off.
  for (Component* component : node.all_in_children<Component>(Inactive::include)) retire(*component);
}

void* World::find_service(const std::type_info& type) const {
  // One program has one name for each type, so the addresses are enough.
  const auto found = service_index_.find(type.name());
  return found == service_index_.end() ? nullptr : found->second;
}

void World::throw_missing_service(const std::type_info& type) {
  throw std::logic_error(std::string("the world has no service ") + type.name());
}

}  // namespace engine
