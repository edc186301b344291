// A free body: it flies, falls and spins, and collides with nothing. Velocities and forces are in world space.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody : public Component {
 public:
  static constexpr float kGravity = 9.81F;

  Vec3 velocity{0};
  Vec3 angular_velocity{0};  // degrees a second
  float mass = 1;
  float drag = 0;    // the share of both velocities lost in a second
  float spring = 0;  // pulls it back to where it hung from its parent at first, for things that dangle
  bool use_gravity = true;
  bool kinematic = false;  // left where it is put

  // Each is one short push, as long whatever the frame rate.
  void add_force(Vec3 force);
  // Away from the centre, fading to nothing at the radius.
  void add_explosion_force(float force, Vec3 centre, float radius);

  void wake() override;
  void animate() override;

 private:
  Vec3 anchor_{0};
};

}  // namespace engine
