/*
 * Drives the monument scene through four operations: the monument rises, grows agitated and
 * bursts, and then the boss moves. The steps share the scene's nodes and build on each other: wake
 * notes the height to rise to, the raise adds the floating motion that the next step switches off,
 * and the burst swaps the whole monument for the broken one. The raise and the burst run as
 * routines that end by signalling the controller; the other two operations send no signal.
 */
#include "core/my_debug.h"
#include "cutscene/cutscene_camera.h"
#include "cutscene/scenes/cutscene_event.h"
#include "engine/animation/tween.h"
#include "presentation/effects/body_effects.h"
#include "presentation/effects/glow_effects.h"
#include "presentation/effects/hover_effects.h"
#include "presentation/effects/particle_effects.h"

namespace reeflark {

// Ondine and her choir wake a monument, and the Amber King bursts out of it.
class cutscene_event_01 : public cutscene_event {
 public:
  // The two inner nodes are the same monument before and after the burst. From wake on just one of
  // them is active, and break_monument swaps them.
  NodeRef monument_outer, monument_inner_normal, monument_inner_break, monumentParticleEffect;
  NodeRef cutsceneMainCamera, campath_ev_03;
  NodeRef wenna, boss, shirinkParticle, burstParticle;
  std::vector<NodeRef> octoNPCs;
  engine::Handle<TolvarScreenFlasher> screenFlasher;

  void scene_05_after_script() { start_routine(IE_Raise_Monument()); }
  void scene_11_before_script();
  void scene_15_after_script() { start_routine(IE_Burst()); }
  void scene_17_before_script() { trigger(boss, "move_cutscene"); }

  void wake() override {
    monument_outer->set_active(true);
    monument_inner_normal->set_active(true);
    // The broken monument's place in the scene sets how high the whole one rises. It is read here,
    // so the 5 given to the field is only a starting value.
    monument_inner_targetY = monument_inner_break->world_position().y;
    monument_inner_break->set_active(false);
  }

 private:
  void wennaCloseEye() { trigger(wenna, "CloseEye"); }
  engine::Routine IE_Raise_Monument();
  engine::Routine IE_Warm_Up_Particles();
  engine::Routine IE_Burst();
  void break_monument();

  float monument_inner_targetY = 5;
  // Set by the tween's callback and polled once a frame by IE_Raise_Monument.
  bool monumentMoveDone = false;
};

ENGINE_COMPONENT(cutscene_event_01) {
  using S = cutscene_event_01;
  type.field("monument_outer", &S::monument_outer).field("monument_inner_normal", &S::monument_inner_normal);
  type.field("monument_inner_break", &S::monument_inner_break)
      .field("monumentParticleEffect", &S::monumentParticleEffect);
  type.field("cutsceneMainCamera", &S::cutsceneMainCamera).field("campath_ev_03", &S::campath_ev_03);
  type.field("wenna", &S::wenna).field("boss", &S::boss).field("octoNPCs", &S::octoNPCs);
  type.field("shirinkParticle", &S::shirinkParticle).field("burstParticle", &S::burstParticle);
  type.field("screenFlasher", &S::screenFlasher);

  scene_operations operations(type, "cutscene_event_holder_01");
  operations.add<&S::scene_05_after_script>("scene_05_after_script");
  operations.add<&S::scene_11_before_script>("scene_11_before_script");
  operations.add<&S::scene_15_after_script>("scene_15_after_script");
  operations.add<&S::scene_17_before_script>("scene_17_before_script");
}

engine::Routine cutscene_event_01::IE_Raise_Monument() {
  constexpr float kRiseTime = 5;

  loop_sound("spell");
  wennaCloseEye();
  for (const NodeRef& octopus : octoNPCs) trigger(octopus, "Pray");

  engine::Vec3 aloft = monument_inner_normal->world_position();
  // Only the height comes from the broken monument; x and z stay, so the rise is straight up.
  aloft.y = monument_inner_targetY;
  // Cleared before the tween starts, or a second raise would see the old true and not wait.
  monumentMoveDone = false;
  engine::tween_position(*monument_inner_normal, aloft,
                         {.seconds = kRiseTime, .done = [this] { monumentMoveDone = true; }});
  // The camera is given the same 5 s as the monument, so the two arrive together.
  glide(*cutsceneMainCamera, *campath_ev_03, kRiseTime);
  while (!monumentMoveDone) co_await engine::next_frame();

  monumentParticleEffect->set_active(true);
  monument_inner_normal->add<TolvarSlowFloat>();
  // The cut moves on about 6 s after the step began: 5 s of rising and 1 s of rest.
  signal_after(1);
}

void cutscene_event_01::scene_11_before_script() {
  constexpr engine::Color kAngry{255 / 256.0F, 103 / 256.0F, 103 / 256.0F};

  for (auto* colors : monumentParticleEffect->all_in_children<TolvarParticleSystemColorPingpong>())
    colors->set_enabled(true);
  // The float is there only once the raise has completed, so it is looked up and may be absent;
  // the glow is treated in the same way.
  if (auto* floating = monument_inner_normal->get<TolvarSlowFloat>()) floating->set_enabled(false);
  monument_inner_normal->add<TolvarLoopingShake>();
  if (auto* glow = monument_inner_normal->get<TolvarSlowEmissive>()) glow->baseColor = kAngry;
  shirinkParticle->set_active(true);
  loop_sound("high");
  start_routine(IE_Warm_Up_Particles());
}

engine::Routine cutscene_event_01::IE_Warm_Up_Particles() {
  constexpr float kTopSpeed = 3;
  for (float elapsed = 0;; elapsed += engine::delta_time()) {
    for (auto* setter : monumentParticleEffect->all_in_children<TolvarParticleSpeedSetter>()) {
      // The speed climbs by 2 a second from 1: it is 2 after half a second and reaches 3 after
      // one. The setters are gathered anew each frame, so one added later is driven too.
      setter->setParticlePlaybackSpeed(engine::lerp(1.0F, kTopSpeed, elapsed));
    }
    co_await engine::next_frame();
  }
}

// Counted from the start, the burst particles come at 0.15 s, the shrinking ones stop at 0.3 s,
// the monument breaks at 0.6 s, and the howl and the signal follow at 2.6 s.
engine::Routine cutscene_event_01::IE_Burst() {
  trigger(wenna, "Shirink");
  co_await engine::seconds(0.15F);
  burstParticle->set_active(true);
  co_await engine::seconds(0.15F);
  shirinkParticle->set_active(false);
  co_await engine::seconds(0.3F);
  break_monument();
  co_await engine::seconds(2);
  sound("howl");
  signal();
}

void cutscene_event_01::break_monument() {
  MyDebug::Log("Break Monument");
  // The whole monument has been moved since the scene was laid out, so the broken one takes over
  // its present position before the swap, and the change does not show as a jump.
  monument_inner_break->set_world_position(monument_inner_normal->world_position());
  monument_inner_normal->set_active(false);
  monument_inner_break->set_active(true);
  boss->set_active(true);
  engine::shake_position(*cutsceneMainCamera, engine::Vec3(0.5F), 1);

  trigger(monument_outer, "Break");
  for (auto* glow : monument_outer->all_in_children<TolvarSlowEmissive>()) {
    glow->emissiveMin = 0.01F;
    glow->emissiveMax = 0.05F;
  }
  for (const NodeRef& octopus : octoNPCs) {
    // An octopus without an animator still gets the component that follows.
    if (auto* animator = octopus->get<engine::Animator>()) animator->set_enabled(false);
    octopus->add<TolvarOctoFlyAway>();
  }

  screenFlasher->Flash(kFlashTime);
  monumentParticleEffect->set_active(false);
  sound("earthquake");
  sound("explosion");
}

}  // namespace reeflark
