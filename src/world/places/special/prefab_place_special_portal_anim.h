#pragma once

#include <vector>

#include "world/places/place_ambience.h"

namespace engine {
class Model;
}

namespace reeflark {

// The door's glow and hum. Its animation drives `emission` and `volume`.
class prefab_place_special_portal_anim : public place_ambience {
 public:
  std::vector<engine::Handle<engine::Model>> meshRenderers;
  float emission = 0;

  void update() override;
};

}  // namespace reeflark
