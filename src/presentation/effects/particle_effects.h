// Steer particle systems from templates and clips.
#pragma once

#include "engine/animation/particle_system.h"

namespace reeflark {

class TolvarParticleSpeedSetter : public engine::Component {
 public:
  float targetSpeed = 1;  // applied when it starts

  void setParticlePlaybackSpeed(float speed);

  void start() override { setParticlePlaybackSpeed(targetSpeed); }
};

// Swings each particle between two colours, there and back in two seconds of its life.
class TolvarParticleSystemColorPingpong : public engine::Component {
 public:
  engine::Color from;
  engine::Color to;

  void update() override;
};

// Switches its node off once the effect on it has ended.
class OneShotParticleInactivator : public engine::Component {
 public:
  bool destroys = false;

  void update() override;
};

class Animator_particles : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ParticleSystem>> particles;

  void particle_play(int no);
};

}  // namespace reeflark
