/*
 * Triggers the boss's animations and runs the explosion of the hoard as one timed routine. That
 * routine shakes the camera, swaps the hoard for its breakable form, sends the core to its target
 * and then signals the controller. Two further components stand apart from the script: a call by
 * name on one makes the other hang its node on a target.
 */
#include "cutscene/scenes/cutscene_event.h"
#include "engine/animation/tween.h"
#include "presentation/effects/body_effects.h"
#include "presentation/effects/hover_effects.h"

namespace reeflark {

// The Amber King's hoard bursts, and he makes off with its core.
class cutscene_event_05 : public cutscene_event {
 public:
  NodeRef lastboss_animator, main_camera;
  NodeRef obj_default, obj_breakable, burst_particle, dust_particle, core_object, core_to;
  engine::Handle<TolvarScreenFlasher> screenFlasher;
  engine::Handle<Explosion_Manager> explosion_manager;

  void lastboss_hello() { act("lastboss_hello"); }
  void lastboss_bye() { act("lastboss_bye"); }
  void lastboss_idle() { trigger(lastboss_animator, "lastboss_idle"); }
  void lastboss_idle_angry() { trigger(lastboss_animator, "lastboss_idle_angry"); }
  void begin_heart_explode() { start_routine(IE_Heart_Explosion()); }

 private:
  // For the gestures that a cut waits on: the signal comes a fixed 3 s after the trigger, whatever
  // the animation's length. The two idle operations bypass this and send no signal.
  void act(std::string_view name) {
    trigger(lastboss_animator, name);
    signal_after(3);
  }

  void jolt(float shake) {
    screenFlasher->Flash(kFlashTime);
    // The routine has already attached the shake when the first jolt comes, so a jolt is there to
    // change its strength: 0.2 at first, then 0.3 twice, where the last one adds only a flash.
    TolvarLoopingShake::AttatchScript(*main_camera).shakeAmount = shake;
  }

  void shatter() {
    screenFlasher->Flash(kFlashTime);
    // The looping shake comes off before the closing one starts, so that the two do not overlap on
    // the camera.
    TolvarLoopingShake::DetatchScript(*main_camera);
    engine::shake_position(*main_camera, engine::Vec3(0.3F), 2);
    // Both forms change over in the same step, so the hoard is neither doubled nor gone for a
    // frame, and the breakable form is active by the time explode is called.
    obj_default->set_active(false);
    obj_breakable->set_active(true);
    explosion_manager->explode();
    burst_particle->set_active(true);
    dust_particle->set_active(true);
  }

  // Counted from the start, the jolts fall at 1, 2 and 2.3 s, the explosion is heard at 2.5 s and
  // the hoard shatters at 2.6 s. The core leaves at 3.6 s and the signal comes as it arrives, at
  // 7.6 s.
  engine::Routine IE_Heart_Explosion() {
    constexpr float kCoreFlightTime = 4;

    TolvarLoopingShake::AttatchScript(*main_camera);
    sound("earthquake");
    co_await engine::seconds(1);
    jolt(0.2F);
    co_await engine::seconds(1);
    jolt(0.3F);
    co_await engine::seconds(0.3F);
    jolt(0.3F);
    co_await engine::seconds(0.2F);
    sound("explosion");
    co_await engine::seconds(0.1F);
    shatter();
    co_await engine::seconds(1);
    // The target's position is read once, so the core does not follow it if it moves during the
    // flight.
    engine::tween_position(*core_object, core_to->world_position(), {kCoreFlightTime});
    signal_after(kCoreFlightTime);
  }
};

class Cutscene_05_Core_Attatched : public engine::Component {
 public:
  engine::Handle<engine::Node> attatch_target;

  void Attatch() {
    node().set_parent(*attatch_target);
    // Zeroed after the change of parent, so that the offset counts from the new parent and the
    // node sits right on it.
    node().position = engine::Vec3(0);
  }
};

// Lets a call by name on this node reach the core's component through a handle, as the two need
// not share a node.
class Cutscene_05_Lastboss_AnimEvent : public engine::Component {
 public:
  engine::Handle<Cutscene_05_Core_Attatched> core;

  void Attatch_Core_To_Hand() { core->Attatch(); }
};

ENGINE_COMPONENT(cutscene_event_05) {
  using S = cutscene_event_05;
  type.field("lastboss_animator", &S::lastboss_animator).field("main_camera", &S::main_camera);
  type.field("obj_default", &S::obj_default).field("obj_breakable", &S::obj_breakable);
  type.field("burst_particle", &S::burst_particle).field("dust_particle", &S::dust_particle);
  type.field("core_object", &S::core_object).field("core_to", &S::core_to);
  type.field("screenFlasher", &S::screenFlasher).field("explosion_manager", &S::explosion_manager);

  scene_operations operations(type, "cutscene_event_holder_05");
  // The holder uses another name for this operation than the script does.
  operations.add<&S::begin_heart_explode>("begin_heart_explode", "heart_begin_explosion");
  operations.add<&S::lastboss_hello>("lastboss_hello");
  operations.add<&S::lastboss_idle>("lastboss_idle");
  operations.add<&S::lastboss_idle_angry>("lastboss_idle_angry");
  operations.add<&S::lastboss_bye>("lastboss_bye");
}

ENGINE_COMPONENT(Cutscene_05_Core_Attatched) {
  type.field("attatch_target", &Cutscene_05_Core_Attatched::attatch_target);
}

ENGINE_COMPONENT(Cutscene_05_Lastboss_AnimEvent) {
  type.field("core", &Cutscene_05_Lastboss_AnimEvent::core);
  type.method("Attatch_Core_To_Hand", &Cutscene_05_Lastboss_AnimEvent::Attatch_Core_To_Hand);
}

}  // namespace reeflark
