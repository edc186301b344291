/*
 * Moves a node by simple physics: pushes change its velocity at once, and animate() turns
 * velocity, gravity, spring and drag into position and rotation. Both share the public velocity,
 * so pushes between frames simply add up. The spring pulls towards the anchor that wake() records.
 */
#include "engine/animation/rigid_body.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_COMPONENT(RigidBody) {
  type.field("velocity", &RigidBody::velocity).field("angular_velocity", &RigidBody::angular_velocity);
  type.field("mass", &RigidBody::mass).field("drag", &RigidBody::drag).field("spring", &RigidBody::spring);
  type.field("use_gravity", &RigidBody::use_gravity).field("kinematic", &RigidBody::kinematic);
}

namespace {

// The length of a push, and the longest step over which a spring stays steady.
constexpr float kStep = 0.02F;

}  // namespace

void RigidBody::add_force(Vec3 force) {
  // A force of 100 on a mass of 2 adds 100 / 2 * 0.02 = 1 to the speed.
  if (!kinematic && mass > 0) velocity += force / mass * kStep;
}

void RigidBody::add_explosion_force(float force, Vec3 centre, float radius) {
  const Vec3 away = node().world_position() - centre;
  const float distance = glm::length(away);
  if (distance >= radius) return;
  // Halfway to the radius half the force is left. At the very centre there is no direction to
  // take, so the push goes up.
  add_force((distance > 0 ? away / distance : Vec3(0, 1, 0)) * force * (1 - distance / radius));
}

void RigidBody::wake() { anchor_ = node().position; }

void RigidBody::animate() {
  if (kinematic || delta_time() <= 0) return;

  // A frame of 0.05 s becomes 3 equal steps of about 0.017 s.
  const int steps = ceil_to_int(delta_time() / kStep);
  const float step = delta_time() / static_cast<float>(steps);
  const Vec3 home = node().parent()->to_world(anchor_);
  Vec3 position = node().world_position();
  for (int i = 0; i < steps; ++i) {
    if (use_gravity) velocity.y -= kGravity * step;
    velocity += (home - position) * spring * step;
    // The clamp lets a large drag stop the body but not reverse it.
    velocity *= clamp01(1 - drag * step);
    angular_velocity *= clamp01(1 - drag * step);
    position += velocity * step;
    node().euler += angular_velocity * step;
  }
  node().set_world_position(position);
}

}  // namespace engine
