// Emits sprites that fly, fade and shrink. Only births and deaths are simulated: where a particle is follows from its
// age, and is worked out when something draws it.
//
// Playing a playing system does not restart it. Stopping ends the emission and lets the particles live on. play, stop
// and clear reach the systems on the nodes below too, so one effect can be made of several.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/math.h"
#include "engine/render/sprite_shape.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParticleFacing {
  camera,
  velocity,  // the camera, with its top pointing the way that it flies
  up,        // lies flat, like a ripple
};

// A pair such as `life` is a range, drawn from for each particle; one number in content fixes it.
struct ParticleSettings {
  SpriteShape shape = SpriteShape::disc;
  ParticleFacing facing = ParticleFacing::camera;
  bool additive = false;

  bool autoplay = false;  // whenever it is enabled
  bool loop = false;
  bool local = false;  // particles move with the node instead of staying where they were born
  float delay = 0;     // before the first run
  float duration = 0;  // of one run's emission
  int burst = 0;       // at the start of each run
  float rate = 0;      // a second, throughout the run
  int max_particles = 200;

  Vec3 box{0};       // half extents of where they are born
  float radius = 0;  // of a level ring on which they are born
  Vec3 direction{0, 1, 0};
  Vec2 spread{0};  // degrees off the direction; up to 180
  Vec2 speed{0};
  float attraction = 0;  // 1 brings a particle back to the emitter by the end of its life
  Vec3 gravity{0};
  float drag = 0;
  float sway = 0;  // how far they wander from side to side

  Vec2 life{1};
  Vec2 size{0.2F};    // across
  float stretch = 1;  // height over width
  Vec2 angle{0};
  Vec2 spin{0};                   // degrees a second
  std::vector<Color> colors{{}};  // one is picked
  Curve size_over_life = 1;
  Curve alpha_over_life{{0.6F, 1}, {1, 0}};
};

struct Particle {
  double born = 0;
  float life = 0;
  Vec3 origin{0};
  Vec3 offset{0};  // of its birthplace from the origin
  Vec3 velocity{0};
  float size = 0;
  float angle = 0;
  float spin = 0;
  float sway_phase = 0;
  Color color;
};

// One particle as it is to be drawn, in world space.
struct ParticleSprite {
  Vec3 position;
  Vec3 velocity;
  Vec2 size;
  float angle;
  Color color;
};

class ParticleSystem : public Component, public ParticleSettings {
 public:
  float playback_speed = 1;
  Color tint;

  void play();
  void stop();
  void clear();
  // From the beginning, keeping the particles in flight.
  void restart();
  // Emitting, or waiting for its last particles to die; not once it has been stopped.
  bool playing() const;
  // Emitting or showing particles, stopped or not.
  bool alive() const;

  // Whoever changes them may add some, and the system then looks after them again.
  std::vector<Particle>& particles() {
    stop_resting();
    return particles_;
  }
  float remaining_life(const Particle& particle) const;
  void append_sprites(std::vector<ParticleSprite>& sprites) const;

  void on_enable() override;
  void on_disable() override;
  void animate() override;

 private:
  void begin();
  void bury();
  void emit_until_now();
  void emit(int count, double first_birth, double interval);
  bool emitting() const { return run_start_ >= 0; }

  std::vector<Particle> particles_;
  double clock_ = 0;
  double next_death_ = 0;
  double run_start_ = -1;
  double emitted_until_ = 0;
  double owed_ = 0;  // the part of a particle that the rate has gathered so far
  bool burst_due_ = false;
  bool stopped_ = true;
};

// The enabled systems that have particles to show, for whatever draws them. A world service.
class ActiveParticles {
 public:
  const std::vector<Handle<ParticleSystem>>& systems();

 private:
  friend class ParticleSystem;
  void add(ParticleSystem& system);

  std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace engine
