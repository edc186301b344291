/*
 * Runs a state machine for each layer and joins the layers' clips into one pose. On a busy frame,
 * animate tells start states' hooks, follows the set triggers, advances each layer with its
 * events, hooks and untriggered transitions, and then samples the pose. Transitions and play both
 * go through enter, and finish_transition moves the state being entered into current. Hooks and
 * events may change states or switch the animator off midway, which is why live() and the visit
 * number are tested after them. at_rest_ and settled let quiet frames end early, so whatever can
 * change the outcome must clear them.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/base/log.h"
#include "engine/content/content_store.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(Animator) {
  type.property("controller", &Animator::set_controller).field("speed", &Animator::speed);
  type.method("set_trigger", &Animator::set_trigger).method("play_state", &Animator::play);
}

namespace {

constexpr int kNoTrigger = -1;
// Hooks may set triggers as their states are entered, so a careless pair could go on for ever.
constexpr int kMostTriggersInAFrame = 16;

}  // namespace

// One stay in a state. time counts seconds of the clip and is never wrapped, even for a loop;
// loop_start is the time at which the round began whose events are now due, and next_event is the
// first of them not yet fired.
struct Animator::Playing {
  const AnimatorState* state = nullptr;
  int visit = 0;  // tells one stay in a state from the next
  double time = 0;
  double loop_start = 0;
  size_t next_event = 0;
};

struct Animator::Layer {
  Playing current;
  Playing next;
  bool announced = false;  // the start state's hook has been told
  // None of the transitions that wait for no trigger can be taken until a parameter or the state changes: the clip has
  // run through, so "end" holds for good, and the rest of their conditions are parameters.
  bool settled = false;
  float blend_length = 0;
  float blend_time = 0;

  // While a transition runs, the state being entered is the one sampled, and the old one is only
  // blended away from.
  const Playing& shown() const { return next.state ? next : current; }
  // With a length of 0.4 and 0.1 gone by, the easing gets 0.25. A length of 0 gives full weight at
  // once and never reaches the division.
  float weight() const { return blend_time < blend_length ? ease(Ease::smooth, blend_time / blend_length) : 1; }
};

Animator::Animator() = default;
Animator::Animator(std::string_view controller_path) { set_controller(controller_path); }
Animator::~Animator() = default;

void Animator::set_controller(const Json& path_or_controller) {
  const bool is_path = path_or_controller.is_text();
  // A controller given inline is cached under its own text, so equal ones share one object.
  const std::string key = is_path ? path_or_controller.as_string() : path_or_controller.compact_text();
  // The pose is bound to the old controller's targets, so it is dropped here and bound anew by
  // animate.
  pose_.reset();
  controller_ = content().cached<AnimatorController>(
      key, [&] { return AnimatorController(is_path ? *content().document(key) : path_or_controller); });
  parameters_.assign(controller_->parameters.size(), 0);
  triggers_.clear();
  layers_.resize(controller_->layers.size());
  restart();
}

void Animator::restart() {
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& layer = controller_->layers[i];
    // The fresh layer is not announced, so the start state's hook is told again on the next frame.
    // Numbers begin at 1, so the 0 of an empty Playing never matches a real stay.
    layers_[i] = {.current = {&layer.states[layer.start], ++states_entered_}};
    if (pose_) pose_->freeze(static_cast<int>(i));
  }
  at_rest_ = false;
}

void Animator::on_enable() { at_rest_ = false; }

void Animator::on_disable() {
  triggers_.clear();
  restart();
}

void Animator::set_trigger(std::string_view name) {
  // Taking the name out first keeps each trigger in the list once and makes it the newest: with A
  // and B set, setting A again gives B, A.
  reset_trigger(name);
  if (const int trigger = controller_ ? controller_->find_parameter(name) : -1; trigger >= 0)
    triggers_.push_back(trigger);
}

void Animator::reset_trigger(std::string_view name) {
  if (controller_) std::erase(triggers_, controller_->find_parameter(name));
}

void Animator::set_float(std::string_view name, float value) {
  const int index = controller_ ? controller_->find_parameter(name) : -1;
  // An unchanged value returns early, so setting the same one every frame does not wake an
  // animator at rest. Infinite and NaN values are dropped.
  if (index < 0 || !std::isfinite(value) || parameters_[index] == value) return;
  parameters_[index] = value;
  at_rest_ = false;
  // Any condition may depend on the new value, so every layer has to test its transitions again.
  for (Layer& layer : layers_) layer.settled = false;
}

float Animator::get_float(std::string_view name) const {
  const int index = controller_ ? controller_->find_parameter(name) : -1;
  return index < 0 ? 0 : parameters_[index];
}

void Animator::play(std::string_view state) {
  for (int layer = 0; layer < std::ssize(layers_); ++layer) {
    const auto& states = controller_->layers[layer].states;
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    // A duration of 0 makes the state current at once, though the pose may still blend over the
    // state's own blend time.
    if (found != states.end()) return enter(layer, *found, 0);
  }
  log_warning(fmt::format("{}: no animator state \"{}\"", node().path(), state));
}

int Animator::layer_index(std::string_view name) const {
  for (int layer = 0; layer < std::ssize(layers_); ++layer) {
    if (controller_->layers[layer].name == name) return layer;
  }
  return -1;
}

StateInfo Animator::current_state(int layer) const {
  return layer >= 0 && layer < std::ssize(layers_) ? info(layers_[layer].current) : StateInfo();
}

StateInfo Animator::next_state(int layer) const {
  return layer >= 0 && layer < std::ssize(layers_) ? info(layers_[layer].next) : StateInfo();
}

StateInfo Animator::info(const Playing& playing) const {
  if (!playing.state) return {};
  const float length = playing.state->clip.length;
  // A clip of 2 seconds at state speed 2 has length 1, and at clip time 3 it reads 1.5. A clip
  // without length starts at 1, so it counts as run through from the beginning.
  return {playing.state->name, length / playing.state->speed,
          static_cast<float>(length > 0 ? playing.time / length : 1 + playing.time)};
}

void Animator::animate() {
  if (!controller_) return;
  if (!pose_) pose_ = std::make_unique<Pose>(node(), controller_->targets, layers_.size());

  // The clocks still run while idle, since the normalized time goes on growing for those who read
  // it.
  if (idle()) {
    const float seconds = delta_time() * std::max(speed, 0.0F);
    for (Layer& layer : layers_) {
      layer.blend_time += seconds;
      run_clock(layer.current, seconds);
    }
    return;
  }
  for (Layer& layer : layers_) {
    if (!std::exchange(layer.announced, true)) call_hook(layer.current, &StateHook::on_state_enter);
  }
  follow_triggers();
  for (int layer = 0; layer < std::ssize(layers_) && live(); ++layer)
    advance_layer(layer, delta_time() * std::max(speed, 0.0F));
  if (!at_rest_ && live()) apply_pose();
}

void Animator::follow_triggers() {
  int followed = 0;
  for (size_t i = 0; i < triggers_.size() && followed < kMostTriggersInAFrame; ++i) {
    const int trigger = triggers_[i];
    bool used = false;
    // Every layer is offered the trigger, even after one has used it, so a single trigger can move
    // several layers.
    for (int layer = 0; layer < std::ssize(layers_); ++layer) used |= follow_transition(layer, trigger);
    if (!used) continue;
    std::erase(triggers_, trigger);
    ++followed;
    // The erased entry's place is taken by the next one, so the index must stay. At 0 the unsigned
    // value wraps round and the loop's increment brings it back to 0. Triggers beyond the limit
    // wait for the next frame.
    --i;
  }
}

// Takes the first transition that fits, those from any state before the current state's own. Only
// the former can interrupt a running transition. One that waits for the end may lead back to its
// own state, which restarts the clip.
bool Animator::follow_transition(int layer, int trigger) {
  const AnimatorLayer& design = controller_->layers[layer];
  const Layer& now = layers_[layer];
  const auto take = [&](const AnimatorTransition& transition) {
    if (transition.trigger != trigger || !allowed(transition, now.current)) return false;
    // A standing condition would otherwise restart its state in every frame.
    if (trigger == kNoTrigger && !transition.at_end && &design.states[transition.to] == now.shown().state) return false;
    enter(layer, design.states[transition.to], transition.duration);
    return true;
  };
  return std::ranges::any_of(design.from_any, take) ||
         (!now.next.state && std::ranges::any_of(now.current.state->transitions, take));
}

bool Animator::allowed(const AnimatorTransition& transition, const Playing& from) const {
  // As time is not wrapped, a looping clip counts as ended from its first full round on. A
  // transition without tests passes the second check.
  if (transition.at_end && from.time < from.state->clip.length) return false;
  return std::ranges::all_of(transition.tests,
                             [&](const auto& test) { return test.passes(parameters_[test.parameter]); });
}

void Animator::enter(int index, const AnimatorState& state, float duration) {
  Layer& layer = layers_[index];
  const Playing interrupted = std::exchange(layer.next, {&state, ++states_entered_});
  // Before the first frame there is no pose to blend from, so the state shows fully at once.
  layer.blend_length = pose_ ? (duration > 0 ? duration : state.blend) : 0;
  layer.blend_time = 0;
  layer.settled = false;
  at_rest_ = false;
  if (pose_) pose_->freeze(index);

  // A copy is needed, because finish_transition empties next and the exit hooks may enter yet
  // another state.
  const Playing entered = layer.next;
  call_hook(interrupted, &StateHook::on_state_exit);
  if (duration <= 0) finish_transition(index);
  layer.announced = true;
  call_hook(entered, &StateHook::on_state_enter);
}

void Animator::finish_transition(int index) {
  Layer& layer = layers_[index];
  if (!layer.next.state) return;
  const Playing left = std::exchange(layer.current, std::exchange(layer.next, {}));
  // A start state left before its enter hook was called gets no exit call either.
  if (layer.announced) call_hook(left, &StateHook::on_state_exit);
}

void Animator::advance_layer(int index, float seconds) {
  Layer& layer = layers_[index];
  layer.blend_time += seconds;
  advance(layer.current, seconds);
  advance(layer.next, seconds);
  if (layer.blend_time >= layer.blend_length) finish_transition(index);
  // A hook called above may have switched the animator off.
  if (!live() || layer.settled) return;
  const bool moved = follow_transition(index, kNoTrigger);
  // An event still to come may hold the clip back before its end.
  const Playing& playing = layer.current;
  // A looping clip with events never settles, because next_event goes back to 0 in each round. One
  // without events can settle after its first round and still move the pose.
  layer.settled = !moved && !layer.next.state && playing.time >= playing.state->clip.length &&
                  playing.next_event >= playing.state->clip.events.size();
}

// Only the clocks can change in such a frame: the pose is at rest, no trigger waits, and no layer has a blend to
// finish, a condition that may hold, an event to come or a hook to tell. A turret's animator waits so nearly all the
// time.
bool Animator::idle() const {
  return at_rest_ && triggers_.empty() && std::ranges::all_of(layers_, [](const Layer& layer) {
           return layer.announced && layer.settled && !layer.current.state->hook;
         });
}

void Animator::advance(Playing& playing, float seconds) {
  if (!playing.state || !live()) return;
  run_clock(playing, seconds);
  if (speed > 0 && !playing.state->clip.events.empty()) fire_events(playing);
  call_hook(playing, &StateHook::on_state_update);
}

void Animator::run_clock(Playing& playing, float seconds) const {
  const AnimatorState& state = *playing.state;
  // A frame of 0.1 seconds at state speed 2, with a parameter of 1.5, adds 0.3. A negative
  // parameter stops the clock instead of turning it back.
  playing.time += seconds * state.speed * (state.speed_by < 0 ? 1 : std::max(parameters_[state.speed_by], 0.0F));
}

void Animator::fire_events(Playing& playing) {
  const Clip& clip = playing.state->clip;
  // An event may leave the state, or switch the animator off.
  for (const int visit = playing.visit; playing.visit == visit && playing.next_event < clip.events.size();) {
    const Clip::Event& event = clip.events[playing.next_event];
    const double due = playing.loop_start + event.time;
    if (due > playing.time) return;
    // One that pauses the animator holds it there, however long the frame was.
    if (speed <= 0) {
      // Just short of the event's time, so the event stays pending and fires once the speed is
      // above 0 again.
      playing.time = std::nextafter(due, 0.0);
      return;
    }
    // Moved on before the call, since the call may put another state into this same Playing, whose
    // own count must not be touched. In a looping clip of 2 seconds, an event at 0.5 is next due
    // at 2.5.
    if (++playing.next_event == clip.events.size() && clip.loop) {
      playing.next_event = 0;
      playing.loop_start += clip.length;
    }
    event.call.make(node());
  }
}

// Calls the step on the node's first component of exactly the hook's type. It returns straight
// after, so a step that adds or removes components cannot upset the loop.
void Animator::call_hook(const Playing& playing, void (StateHook::*step)(Animator&, const StateInfo&)) {
  if (!playing.state || !playing.state->hook) return;
  for (const auto& component : node().components()) {
    if (ComponentType::of(*component) != playing.state->hook) continue;
    if (auto* hook = dynamic_cast<StateHook*>(component.get())) (hook->*step)(*this, info(playing));
    return;
  }
}

float Animator::clip_time(const Playing& playing) const {
  const AnimatorState& state = *playing.state;
  const double length = state.clip.length;
  // Here the parameter takes the place of the clock: 0.5 in a clip of 2 seconds gives 1.
  if (state.time_by >= 0) return static_cast<float>(parameters_[state.time_by] * length);
  const double time = playing.time + (state.offset_by < 0 ? 0 : parameters_[state.offset_by] * length);
  // A loop folds the time back into the clip, so 5 in a clip of 2 seconds gives 1; other clips
  // hold their last instant.
  return static_cast<float>(state.clip.loop ? time - length * std::floor(time / length) : std::min(time, length));
}

void Animator::apply_pose() {
  // Assumes rest until some layer proves otherwise. This frame is written in any case, so the
  // clip's last instant reaches the nodes before the writing stops.
  at_rest_ = true;
  for (int index = 0; index < std::ssize(layers_); ++index) {
    const Playing& shown = layers_[index].shown();
    const Clip& clip = shown.state->clip;
    const float weight = layers_[index].weight();
    pose_->sample(index, clip, clip_time(shown), shown.time, parameters_, weight);
    // A clip placed by a parameter does not move by itself; set_float clears at_rest_ when that
    // parameter changes.
    const bool keys_run = shown.state->time_by < 0 && !clip.tracks.empty() && (clip.loop || shown.time < clip.length);
    if (weight < 1 || clip.wobbles || keys_run) at_rest_ = false;
  }
  pose_->apply();
}

}  // namespace engine
