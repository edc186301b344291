// What the scripts of the story scenes share. A script does the business of one scene that its cuts cannot, and is
// reached by name: from a cut directly, and from a clip anywhere in the scene through its holder.
#pragma once

#include "cutscene/cutscene_controller.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

class cutscene_event : public engine::Component {
 public:
  using NodeRef = engine::Handle<engine::Node>;

  static constexpr float kFlashTime = 0.1F;

  // The controller is on the script's node or above it.
  TolvarCutsceneController& controller() const;

  // Lets the cut that waits for an event move on.
  void signal() const { controller().PrintNextScript(); }
  void signal_after(float seconds) { start_routine(IE_Signal_After(seconds)); }
  void sound(std::string_view name) const { controller().audioPlayer->Play(name, false, false); }
  void loop_sound(std::string_view name) const { controller().audioPlayer->Play_Loop(name); }
  // Does nothing for an actor without an animator.
  static void trigger(const NodeRef& actor, std::string_view name);

  // The node that carries the script of the scene on show, if any.
  static engine::Node* current_object();

 private:
  engine::Routine IE_Signal_After(float seconds);
};

template <class Script>
class cutscene_event_holder : public engine::Component {
 public:
  template <auto Operation>
  void relay() {
    const engine::Node* object = cutscene_event::current_object();
    if (Script* script = object ? object->get<Script>() : nullptr) (script->*Operation)();
  }
};

// Describes a script's operations once, for the script and for its holder.
template <class Script>
class scene_operations {
 public:
  using Holder = cutscene_event_holder<Script>;

  scene_operations(engine::Describe<Script>& script, std::string_view holder_name)
      : script_(script), holder_(holder_name) {}

  template <auto Operation>
  void add(const char* name, const char* relay_name = nullptr) {
    script_.method(name, Operation);
    holder_.method(relay_name ? relay_name : name, &Holder::template relay<Operation>);
  }

 private:
  engine::Describe<Script>& script_;
  engine::Describe<Holder> holder_;
};

}  // namespace reeflark
