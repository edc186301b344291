#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"

namespace reeflark {

class prefab_fish;
class data_fish_element;

// The fish on the line, and the water that it throws up.
class anim_fish : public engine::Component {
 public:
  enum class state { idle, initiate_fight, fight, fight_success, fight_fail, auto_fail, auto_success };

  const data_fish_element* fish = nullptr;
  engine::Handle<engine::Node> obj;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleSystem> particle_water_cam;
  engine::Handle<engine::ParticleSystem> particle_water_small;
  engine::Handle<engine::ParticleSystem> particle_water_big;

  // None while no fish is shown.
  prefab_fish* prefab() const { return prefab_.get(); }

  void Set_Fish(const data_fish_element* shown);
  void UnSet_Fish();
  void Anim_Play(state trigger);
  void Anim_Touch();
  float Anim_Length() const;
  void Play_Particle_Water(bool active);

  void wake() override;

 private:
  engine::Handle<prefab_fish> prefab_;
};

}  // namespace reeflark
