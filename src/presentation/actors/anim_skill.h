#pragma once

#include "engine/animation/particle_system.h"
#include "presentation/actors/skin_model.h"

namespace reeflark {

// The lamp on the mast, which flares when a skill is charged.
class anim_skill : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> particle_skill;

  void wake() override;
  void late_update() override;

 private:
  void Refresh_Skin();

  skin_model model_;
  engine::Handle<engine::Node> pos_light;
};

}  // namespace reeflark
