/*
 * Gives templates and clips a hand on particle systems: their playback speed, the colour of their
 * live particles, a restart by number, and the switching off of a node whose effect is over. Apart
 * from the restart, which uses its own list, each looks up the system on its node at every call
 * and does nothing without one.
 */
#include "presentation/effects/particle_effects.h"

#include <cmath>

#include "engine/scene/registry.h"

namespace reeflark {

ENGINE_COMPONENT(TolvarParticleSpeedSetter) {
  type.field("targetSpeed", &TolvarParticleSpeedSetter::targetSpeed);
  type.method("setParticlePlaybackSpeed", &TolvarParticleSpeedSetter::setParticlePlaybackSpeed);
}

ENGINE_COMPONENT(TolvarParticleSystemColorPingpong) {
  using P = TolvarParticleSystemColorPingpong;
  type.field("from", &P::from).field("to", &P::to).property("enabled", &P::set_enabled);
}

ENGINE_COMPONENT(OneShotParticleInactivator) { type.field("destroy", &OneShotParticleInactivator::destroys); }

ENGINE_COMPONENT(Animator_particles) {
  type.field("particles", &Animator_particles::particles).method("particle_play", &Animator_particles::particle_play);
}

void TolvarParticleSpeedSetter::setParticlePlaybackSpeed(float speed) {
  if (auto* system = node().get<engine::ParticleSystem>()) system->playback_speed = speed;
}

void TolvarParticleSystemColorPingpong::update() {
  auto* system = node().get<engine::ParticleSystem>();
  if (!system) return;
  for (engine::Particle& particle : system->particles()) {
    // The share goes up and down with the life left: 0 at 2 seconds, 1 at 1 second, 0.5 at half a
    // second and 0 at the end, so a particle always dies in the colour "from".
    particle.color = engine::lerp(from, to, 1 - std::abs(std::fmod(system->remaining_life(particle), 2.0F) - 1));
  }
}

void OneShotParticleInactivator::update() {
  const auto* system = node().get<engine::ParticleSystem>();
  if (!system || system->alive()) return;
  node().set_active(false);
  if (destroys) node().destroy();
}

void Animator_particles::particle_play(int no) {
  // The number comes from outside, so one beyond the list, or an entry whose system is gone, is
  // ignored.
  if (no >= 0 && no < std::ssize(particles) && particles[no]) particles[no]->restart();
}

}  // namespace reeflark
