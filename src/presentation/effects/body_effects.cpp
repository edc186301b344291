/*
 * Works on rigid bodies in four separate ways: a spinning throw, a blast over a list of bodies, a
 * steady loss of speed, and a body that trails behind its parent. The throw, the damping and the
 * trailing add a body to their node if it has none, while the blast reaches only the bodies
 * listed. The throw and the trailing also read the node's parent, so they need one.
 */
#include "presentation/effects/body_effects.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace reeflark {

ENGINE_COMPONENT(TolvarOctoFlyAway) { type.method("explode", &TolvarOctoFlyAway::explode); }

ENGINE_COMPONENT(Explosion_Manager) {
  using E = Explosion_Manager;
  type.field("explosion_center", &E::explosion_center).field("objects_to_explode", &E::objects_to_explode);
  type.field("force_amount", &E::force_amount).field("force_radius", &E::force_radius).method("explode", &E::explode);
}

ENGINE_COMPONENT(anim_looseForce) { type.field("loseSpeed", &anim_looseForce::loseSpeed); }

ENGINE_COMPONENT(JiggleBone) {
  type.field("freeze_rot_x", &JiggleBone::freeze_rot_x).field("freeze_rot_y", &JiggleBone::freeze_rot_y);
  type.field("freeze_rot_z", &JiggleBone::freeze_rot_z);
}

void TolvarOctoFlyAway::explode() {
  engine::Random& random = engine::world().visual_random;
  const float sideways = random.range(1.0F, 3.0F);
  engine::RigidBody& body = node().get_or_add<engine::RigidBody>();
  body.kinematic = false;
  // Under a parent with no turn about y the node flies towards negative x, and under any other
  // towards positive x.
  body.velocity = {node().parent()->euler.y == 0 ? -sideways : sideways, random.range(8.0F, 10.0F), 0};
}

void TolvarOctoFlyAway::start() {
  explode();
  // A node with an animator spins about y, and one without about z.
  axisMask = node().get<engine::Animator>() ? engine::Vec3(0, 1, 0) : engine::Vec3(0, 0, 1);
}

void TolvarOctoFlyAway::update() {
  constexpr float kDegreesASecond = 800;
  node().euler += axisMask * kDegreesASecond * engine::delta_time();
}

void Explosion_Manager::explode() {
  // Without a centre of its own the blast starts from this node.
  const engine::Vec3 centre = (explosion_center ? *explosion_center : node()).world_position();
  for (const auto& body : objects_to_explode) {
    if (body) body->add_explosion_force(force_amount, centre, force_radius);
  }
}

void anim_looseForce::late_update() {
  engine::RigidBody& body = node().get_or_add<engine::RigidBody>();
  // The clamp keeps the factor from going below 0, which would turn the body round in a long
  // frame. A loseSpeed of 3 and a frame of 0.02 seconds keep 0.94 of the speed.
  const float kept = 1 - engine::clamp01(engine::delta_time() * loseSpeed);
  body.velocity *= kept;
  body.angular_velocity *= kept;
}

void JiggleBone::wake() {
  thisRigidbody = node().get_or_add<engine::RigidBody>();
  rotation_origin = node().euler;
  localPosition_origin = node().position;
  parentPosLastFrame = node().parent()->world_position();
}

void JiggleBone::update() {
  constexpr float kLag = 100;
  constexpr float kLongestStray = 10;

  const engine::Vec3 parent_now = node().parent()->world_position();
  const engine::Vec3 left_behind = std::exchange(parentPosLastFrame, parent_now) - parent_now;
  // The push is opposite to the parent's step and flat in z: a parent that moves 0.1 along x gives
  // a force of -10.
  thisRigidbody->add_force(left_behind * engine::Vec3(kLag, kLag, 0));
  if (glm::distance(node().position, localPosition_origin) > kLongestStray) node().position = localPosition_origin;
  // A frozen axis takes back its angle from wake(), and the others keep what the physics gave
  // them.
  node().euler = glm::mix(node().euler, rotation_origin, glm::bvec3(freeze_rot_x, freeze_rot_y, freeze_rot_z));
}

}  // namespace reeflark
