/*
 * Emits particles in runs on a clock of the system's own and works out their sprites from their
 * age. animate() advances the clock, removes the dead and then emits what has fallen due, while
 * append_sprites() computes positions without changing the particles. A run_start_ below 0 means
 * that nothing is being emitted. play, restart, stop and clear walk the node's subtree, and a
 * system that gains its first particle enters itself in ActiveParticles.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

// Clips and calls find fields and methods by these names, so content depends on their spelling.
ENGINE_COMPONENT(ParticleSystem) {
  using P = ParticleSystem;
  type.field("shape", &P::shape).field("facing", &P::facing).field("additive", &P::additive);
  type.field("autoplay", &P::autoplay).field("loop", &P::loop).field("local", &P::local);
  type.field("delay", &P::delay).field("duration", &P::duration).field("burst", &P::burst).field("rate", &P::rate);
  type.field("max_particles", &P::max_particles).field("box", &P::box).field("radius", &P::radius);
  type.field("direction", &P::direction).field("spread", &P::spread).field("speed", &P::speed);
  type.field("attraction", &P::attraction)
      .field("gravity", &P::gravity)
      .field("drag", &P::drag)
      .field("sway", &P::sway);
  type.field("life", &P::life).field("size", &P::size).field("stretch", &P::stretch);
  type.field("angle", &P::angle).field("spin", &P::spin).field("colors", &P::colors);
  type.field("size_over_life", &P::size_over_life).field("alpha_over_life", &P::alpha_over_life);
  type.field("playback_speed", &P::playback_speed).field("tint", &P::tint);
  type.method("play", &P::play).method("stop", &P::stop).method("clear", &P::clear).method("restart", &P::restart);
}

namespace {

// The seconds of a looping run that has no duration. A length of 0 would keep emit_until_now() in
// its loop for good.
constexpr float kLoopWithoutDuration = 1;
constexpr float kSwaySpeed = 2.2F;

// Visits the system and the active ones below it, until `visit` returns true.
template <class Visit>
bool any_system(const Node& node, const Visit& visit) {
  for (const auto& component : node.components()) {
    auto* system = dynamic_cast<ParticleSystem*>(component.get());
    if (system && visit(*system)) return true;
  }
  // An inactive child hides its whole subtree; the node that the walk starts from is not tested.
  return std::ranges::any_of(node.children(),
                             [&](Node* child) { return child->active_self() && any_system(*child, visit); });
}

template <class Visit>
void each_system(const Node& node, const Visit& visit) {
  any_system(node, [&](ParticleSystem& system) {
    visit(system);
    return false;
  });
}

// A range with equal ends takes no number from the generator.
float draw(Random& random, Vec2 range) { return range.x == range.y ? range.x : random.range(range.x, range.y); }

// `around` is the unit vector, across the axis, toward which the result leans.
Vec3 lean(Vec3 axis, Vec2 around, float degrees) {
  // The helper must not be parallel to the axis, or the cross product would vanish. For an axis
  // straight up, `side` is +x and the other vector +z, so the lean points the same way as `around`
  // on the ring.
  const Vec3 helper = std::abs(axis.z) < 0.9F ? Vec3(0, 0, 1) : Vec3(0, -1, 0);
  const Vec3 side = glm::normalize(glm::cross(axis, helper));
  const float angle = glm::radians(degrees);
  return axis * std::cos(angle) + (side * around.x + glm::cross(side, axis) * around.y) * std::sin(angle);
}

// One random turn sets the place on the ring, the direction of the lean and the sway's phase, so
// with an upright direction particles fly outward from the ring. The caller fills in `born`.
Particle make_particle(const ParticleSettings& settings, const Mat4& frame, Random& random) {
  const float turn = random.value() * 2 * kPi;
  const Vec2 around{std::cos(turn), std::sin(turn)};
  Vec3 offset = Vec3(around.x, 0, around.y) * settings.radius;
  for (int axis = 0; axis < 3; ++axis) offset[axis] += draw(random, {-settings.box[axis], settings.box[axis]});
  // A zero direction cannot be normalized, so it counts as up.
  const Vec3 axis = settings.direction == Vec3(0) ? Vec3(0, 1, 0) : glm::normalize(settings.direction);
  const Vec3 heading = lean(axis, around, draw(random, settings.spread));

  return {
      .life = draw(random, settings.life),
      .origin = frame[3],
      .offset = frame * Vec4(offset, 0),
      .velocity = frame * Vec4(heading * draw(random, settings.speed), 0),
      .size = draw(random, settings.size) * glm::length(Vec3(frame[0])),
      .angle = draw(random, settings.angle),
      .spin = draw(random, settings.spin),
      .sway_phase = turn,
      .color = settings.colors.empty() ? Color()
                                       : settings.colors[random.range(0, static_cast<int>(settings.colors.size()))],
  };
}

}  // namespace

// Does nothing while any active system of the subtree is still playing.
void ParticleSystem::play() {
  if (!playing()) restart();
}

void ParticleSystem::restart() {
  each_system(node(), [](ParticleSystem& system) { system.begin(); });
}

// Particles in flight stay, so alive() can remain true while playing() turns false, and a
// following play() starts anew at once.
void ParticleSystem::stop() {
  each_system(node(), [](ParticleSystem& system) {
    system.run_start_ = -1;
    system.stopped_ = true;
  });
}

void ParticleSystem::clear() {
  each_system(node(), [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::playing() const { return !stopped_ && alive(); }

bool ParticleSystem::alive() const {
  return any_system(node(),
                    [](const ParticleSystem& system) { return system.emitting() || !system.particles_.empty(); });
}

// The clock is not reset, because particles still in flight measure their age by it. During the
// delay the system already counts as emitting, which keeps it from resting.
void ParticleSystem::begin() {
  if (!node().active()) return;
  run_start_ = emitted_until_ = clock_ + std::max(delay, 0.0F);
  owed_ = 0;
  burst_due_ = true;
  stopped_ = false;
  stop_resting();
}

void ParticleSystem::on_enable() {
  if (autoplay) begin();
}

void ParticleSystem::on_disable() {
  particles_.clear();
  run_start_ = -1;
  stopped_ = true;
}

void ParticleSystem::animate() {
  // Most systems wait for a bite, a catch or a tap, and there are dozens of them.
  if (!emitting() && particles_.empty()) return rest();
  // A negative speed counts as 0, so the clock never runs backwards.
  clock_ += delta_time() * std::max(playback_speed, 0.0F);
  // Burying comes before emitting, so that the dead make room under max_particles.
  if (clock_ >= next_death_) bury();
  if (emitting()) emit_until_now();
}

// next_death_ is the earliest death among the particles, which lets animate() skip this scan on
// frames where none is due.
void ParticleSystem::bury() {
  std::erase_if(particles_, [this](const Particle& particle) { return remaining_life(particle) <= 0; });
  next_death_ = std::numeric_limits<double>::infinity();
  for (const Particle& particle : particles_) next_death_ = std::min(next_death_, particle.born + particle.life);
}

void ParticleSystem::emit_until_now() {
  // Goes round once per run, so a long frame catches up on several short loops.
  while (emitting() && clock_ >= run_start_) {
    const double run_end = run_start_ + (loop && duration <= 0 ? kLoopWithoutDuration : std::max(duration, 0.0F));
    // The flag lets the burst out once a run, with all of it born at the run's start.
    if (std::exchange(burst_due_, false)) emit(burst, run_start_, 0);

    const double until = std::min(clock_, run_end);
    owed_ += (until - std::exchange(emitted_until_, until)) * std::max(rate, 0.0F);
    if (const int due = floor_to_int(owed_); due > 0) {
      // At a rate of 10, going from 1.0 to 1.25 with nothing owed gives 2.5: two are born, at 1.1
      // and 1.2, and 0.5 stays owed. What is left is below 1, so something can fall due only when
      // the rate is above 0, and the division holds.
      emit(due, until - (owed_ - 1) / rate, 1 / rate);
      owed_ -= due;
    }
    if (clock_ < run_end) return;

    // The next run starts where this one ended rather than at the clock, so loops do not drift,
    // and the delay is not repeated.
    run_start_ = loop ? run_end : -1;
    burst_due_ = true;
  }
}

void ParticleSystem::emit(int count, double first_birth, double interval) {
  // Particles over the limit are dropped, not put off.
  count = std::min(count, max_particles - static_cast<int>(particles_.size()));
  if (count <= 0) return;
  // Must come before the first particle is stored: add() prunes empty systems, which removes an
  // old entry of this one and keeps it from being listed twice.
  if (particles_.empty()) service<ActiveParticles>().add(*this);

  // A local particle is stored in the node's space and gets the node's matrix in append_sprites()
  // instead, so the scale is applied once either way.
  const Mat4 frame = local ? Mat4(1) : node().world_matrix();
  for (int i = 0; i < count; ++i) {
    Particle& particle = particles_.emplace_back(make_particle(*this, frame, world().visual_random));
    particle.born = first_birth + interval * i;
    next_death_ = std::min(next_death_, particle.born + particle.life);
  }
}

float ParticleSystem::remaining_life(const Particle& particle) const {
  return static_cast<float>(particle.born + particle.life - clock_);
}

void ParticleSystem::append_sprites(std::vector<ParticleSprite>& sprites) const {
  const Mat4 frame = local ? node().world_matrix() : Mat4(1);
  const float scale = glm::length(Vec3(frame[0]));
  for (const Particle& particle : particles_) {
    const float age = particle.life - remaining_life(particle);
    // A particle emitted late in a long frame may be past its life before bury() sees it. Leaving
    // here also keeps a life of 0 out of the division below.
    if (age >= particle.life) continue;

    const float share = age / particle.life;
    const float slowed = drag > 0 ? std::exp(-drag * age) : 1;
    // The distance covered under drag is the integral of the slowed speed: with a drag of 2 and an
    // age of 1 it is (1 - 0.135) / 2, about 0.43 of the velocity. Gravity is not slowed.
    const float coasted = drag > 0 ? (1 - slowed) / drag : age;
    Vec3 way = particle.offset + particle.velocity * coasted + gravity * (age * age / 2);
    // Taking off the sine at birth makes the sway start from 0.
    way.x += sway * (std::sin(particle.sway_phase + age * kSwaySpeed) - std::sin(particle.sway_phase));
    // With an attraction of 1, a quarter of the way is gone at half the life and all of it at the
    // end.
    way *= 1 - attraction * share * share;

    const float size = particle.size * size_over_life.evaluate(share) * scale;
    const Vec4 color = particle.color.rgba() * tint.rgba();
    sprites.push_back({frame * Vec4(particle.origin + way, 1),
                       frame * Vec4(particle.velocity * slowed + gravity * age - way * attraction, 0),
                       {size, size * stretch},
                       particle.angle + particle.spin * age,
                       {color.r, color.g, color.b, clamp01(color.a * alpha_over_life.evaluate(share))}});
  }
}

// Entries are dropped here, when someone asks, and not when a system runs empty. The result is the
// list itself, so a later add() changes it.
const std::vector<Handle<ParticleSystem>>& ActiveParticles::systems() {
  std::erase_if(systems_, [](const Handle<ParticleSystem>& system) { return !system || system->particles().empty(); });
  return systems_;
}

void ActiveParticles::add(ParticleSystem& system) {
  systems();
  systems_.emplace_back(system);
}

}  // namespace engine
