#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class ParticleSystem;
}

namespace reeflark {

// A ripple wherever the screen is pressed, seen by the camera on its own node.
class cam_touchEffect : public engine::Component {
 public:
  std::string effect;  // a template's path
  std::vector<engine::Handle<engine::ParticleSystem>> particles;

  void Play(engine::Vec3 position);

  void update() override;

 private:
  engine::ParticleSystem* idle_ripple();
};

}  // namespace reeflark
