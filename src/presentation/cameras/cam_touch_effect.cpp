/*
 * Each frame, plays a particle effect one unit in front of the camera for a new press by the mouse
 * or the first finger. Effects that have finished are played again, so the list grows only when
 * all are busy.
 */
#include "presentation/cameras/cam_touch_effect.h"

#include "engine/animation/particle_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace reeflark {

ENGINE_COMPONENT(cam_touchEffect) { type.field("effect", &cam_touchEffect::effect); }

void cam_touchEffect::update() {
  constexpr float kDepth = 1;
  for (const engine::Pointer& press : engine::input().presses()) {
    const auto* myCam = node().get<engine::Camera>();
    // Further fingers have other ids and leave no ripple.
    if (myCam && (press.is_mouse() || press.id == 0)) Play(myCam->screen_to_world(press.position, kDepth));
  }
}

void cam_touchEffect::Play(engine::Vec3 position) {
  engine::ParticleSystem* ripple = idle_ripple();
  if (!ripple) return;
  ripple->node().set_world_position(position);
  ripple->play();
}

engine::ParticleSystem* cam_touchEffect::idle_ripple() {
  for (const engine::Handle<engine::ParticleSystem>& ripple : particles) {
    if (ripple && !ripple->playing()) return ripple.get();
  }
  // With two ripples still playing, a third press makes a third one, which stays in the list for
  // later presses.
  const engine::Node* made = engine::instantiate(effect, node());
  return made ? particles.emplace_back(made->get<engine::ParticleSystem>()).get() : nullptr;
}

}  // namespace reeflark
