#pragma once

#include "engine/scene/node.h"

namespace reeflark {

// A turret's shot: leaves its home on the model, flies to the target, bursts and returns.
// An animator on the same node gets the triggers named in anim_trigger.
class Projectile : public engine::Component {
 public:
  enum class anim_trigger { idle, shot, exp };

  float time_shot = 0;  // of the flight; at 0 it bursts on the target at once
  float time_exp = 0;   // of the burst

  void Shot(const engine::Node& target);
  void Reload();

  void wake() override;

 private:
  engine::Routine IE_Shot(engine::Vec3 end);
  void trigger(anim_trigger name);

  engine::Handle<engine::Node> home_;
  engine::Vec3 home_scale_{1};
  engine::RoutineHandle flight_;
};

}  // namespace reeflark
