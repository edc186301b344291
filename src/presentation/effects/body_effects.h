// Throw, damp and dangle rigid bodies.
#pragma once

#include "engine/animation/rigid_body.h"
#include "engine/scene/node.h"

namespace reeflark {

// Flings its node up and backward, spinning.
class TolvarOctoFlyAway : public engine::Component {
 public:
  void explode();

  void start() override;
  void update() override;

 private:
  engine::Vec3 axisMask{0};
};

class Explosion_Manager : public engine::Component {
 public:
  engine::Handle<engine::Node> explosion_center;
  float force_amount = 500;
  float force_radius = 5;
  std::vector<engine::Handle<engine::RigidBody>> objects_to_explode;

  void explode();
};

class anim_looseForce : public engine::Component {
 public:
  float loseSpeed = 0;

  void late_update() override;
};

// Makes its body lag behind its parent's movement.
class JiggleBone : public engine::Component {
 public:
  bool freeze_rot_x = false;
  bool freeze_rot_y = false;
  bool freeze_rot_z = false;

  void wake() override;
  void update() override;

 private:
  engine::Handle<engine::RigidBody> thisRigidbody;
  engine::Vec3 rotation_origin{0};
  engine::Vec3 localPosition_origin{0};
  engine::Vec3 parentPosLastFrame{0};
};

}  // namespace reeflark
