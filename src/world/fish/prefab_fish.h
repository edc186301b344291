#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace reeflark {

// On every fish model. Its operations are the events of the fish's clips.
class prefab_fish : public engine::Component {
 public:
  engine::Handle<engine::Node> pos_rod;  // where the line ends
  engine::Handle<engine::Node> pos_hit;  // where turrets aim and damage shows
  // The template holds the fish level, as its icon shows it; on the line it hangs at this angle.
  engine::Handle<engine::Node> body;
  float tilt = 0;

  void wake() override { body->euler.z = tilt; }

  void Particle_Water_Cam();
  void Particle_Water_On();
  void Particle_Water_Off();
  void Particle_Death();
  void Play_Sfx_Clip(std::string_view clip);
};

}  // namespace reeflark
