#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace reeflark {

// On every fish model. Its operations are the events of the fish's clips.
class prefab_fish : public engine::Component {
 public:
  engine::Handle<engine::Node> pos_rod;  // where the line ends
  engine::Handle<engine::Node> pos_hit;  // where turrets aim and damage shows

  void Particle_Water_Cam();
  void Particle_Water_On();
  void Particle_Water_Off();
  void Particle_Death();
  void Play_Sfx_Clip(std::string_view clip);
};

}  // namespace reeflark
