#pragma once

#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"

namespace reeflark {

// On every ship's model: where the crew and the gear stand.
class prefab_ship : public engine::Component {
 public:
  engine::Handle<engine::Node> pos_character;
  engine::Handle<engine::Node> pos_inven;
  engine::Handle<engine::Node> pos_skill;
  std::vector<engine::Handle<engine::Node>> pos_turret;
  std::vector<engine::Handle<engine::ParticleSystem>> particles_idle;
  std::vector<engine::Handle<engine::ParticleSystem>> particles_move;

  void Set_particles(bool moving);
};

}  // namespace reeflark
