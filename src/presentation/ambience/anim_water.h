#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "presentation/water_quality.h"

namespace engine {
class Sea;
}

namespace reeflark {

// Moves the sea past the ship while it sails. The tiles carry what floats by, and the waves keep pace with them.
class anim_water : public engine::Component {
 public:
  using Quality = water_quality;

  std::vector<engine::Handle<engine::Node>> waters;
  engine::Handle<engine::Sea> waters_renderer;
  float speed = 4;
  float water_offset = 120;

  void Set_Quality(Quality quality);

  void wake() override;
  void update() override;
};

}  // namespace reeflark
