#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {
class Animator;
}

namespace reeflark {

// On a turret's model: looks about while nothing bites, and follows the hooked fish in a fight.
// The turning parts face along their own +z.
class prefab_turret : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::Node> look_targeter;  // an aim point that trails the target
  engine::Handle<engine::Node> trans_hor;      // either may be absent
  engine::Handle<engine::Node> trans_ver;

  engine::Vec3 look_target_pos{0};
  float wait_time = 0;  // until the next look about

  // The trigger is the name of an anim_turret::State.
  void Anim_Play(std::string_view trigger);
  void Anim_activate(bool active);
  void Set_Lookat(engine::Vec3 target_pos);
  static engine::Vec3 Get_random_pos();

  void wake() override;
  void late_update() override;
};

}  // namespace reeflark
