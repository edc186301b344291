#pragma once

#include <map>
#include <string>

#include "engine/animation/particle_system.h"

namespace reeflark {

// Pooled one-shot effects. The pools only grow, and a finished effect is reused first.
class anim_particle : public engine::Component {
 public:
  std::vector<std::string> prefabs;  // template paths

  void Play(engine::Vec3 position, int index);
  // By the last part of the template's path.
  void Play(engine::Vec3 position, std::string_view name);

 private:
  engine::ParticleSystem* idle_effect(int index);

  std::map<int, std::vector<engine::Handle<engine::ParticleSystem>>> dic;
};

}  // namespace reeflark
