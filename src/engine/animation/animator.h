// Plays a state machine of clips (see animator_controller.h for the content) on the nodes below its own.
//
// - A trigger stays set until a transition uses it. Those set before the frame's animators run take effect in that
//   frame, in the order set, so one frame after a trigger the new clip's length is readable.
// - No clip event is lost on a long frame or at a clip's last instant.
// - Only what some clip drives is ever written, and nothing is once every layer's clip has come to rest.
// - A parameter that the controller never mentions is ignored, and reads as 0.
// - Disabling it drops its triggers; it keeps its other parameters, and begins again from the start states.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Animator;
class Json;
class Pose;
struct AnimatorController;
struct AnimatorState;
struct AnimatorTransition;

struct StateInfo {
  std::string_view name;      // empty for no state
  float length = 0;           // seconds, at the state's own speed
  float normalized_time = 0;  // goes on past 1
};

// A state whose "hook" names a class derived from this has that component, on the animator's node, follow it.
class StateHook : public Component {
 public:
  virtual void on_state_enter(Animator& /*animator*/, const StateInfo& /*state*/) {}
  virtual void on_state_update(Animator& /*animator*/, const StateInfo& /*state*/) {}
  virtual void on_state_exit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

class Animator : public Component {
 public:
  Animator();
  // The path of a controller document, such as "Res/animation/angler".
  explicit Animator(std::string_view controller_path);
  ~Animator() override;

  float speed = 1;

  // A path, or the controller itself. Throws ContentError.
  void set_controller(const Json& path_or_controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  void set_bool(std::string_view name, bool value) { set_float(name, value ? 1 : 0); }
  void set_int(std::string_view name, int value) { set_float(name, static_cast<float>(value)); }
  void set_float(std::string_view name, float value);
  bool get_bool(std::string_view name) const { return get_float(name) != 0; }
  int get_int(std::string_view name) const { return static_cast<int>(get_float(name)); }
  float get_float(std::string_view name) const;

  // Enters the state of that name at once, in whichever layer has it.
  void play(std::string_view state);

  int layer_index(std::string_view name) const;  // -1 for none
  StateInfo current_state(int layer = 0) const;
  // The state being entered while a transition with a duration runs.
  StateInfo next_state(int layer = 0) const;
  bool in_transition(int layer = 0) const { return !next_state(layer).name.empty(); }
  float clip_length(int layer = 0) const { return current_state(layer).length; }

  void on_enable() override;
  void on_disable() override;
  void animate() override;

 private:
  struct Playing;
  struct Layer;

  void restart();
  void advance_layer(int layer, float seconds);
  bool idle() const;
  void advance(Playing& playing, float seconds);
  void run_clock(Playing& playing, float seconds) const;
  void fire_events(Playing& playing);
  void follow_triggers();
  bool follow_transition(int layer, int trigger);
  bool allowed(const AnimatorTransition& transition, const Playing& from) const;
  void enter(int layer, const AnimatorState& state, float duration);
  void finish_transition(int layer);
  void call_hook(const Playing& playing, void (StateHook::*step)(Animator&, const StateInfo&));
  void apply_pose();
  float clip_time(const Playing& playing) const;
  StateInfo info(const Playing& playing) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> parameters_;
  std::vector<int> triggers_;  // the set ones, oldest first
  std::vector<Layer> layers_;
  std::unique_ptr<Pose> pose_;  // bound at the first frame, when the nodes below are all there
  int states_entered_ = 0;
  bool at_rest_ = false;
};

}  // namespace engine
