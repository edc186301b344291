#pragma once

#include "engine/scene/node.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace reeflark {

// Chooses the time of day and the sky's preset from the play clock and the ship's whereabouts.
class anim_ambient : public engine::Component {
 public:
  enum class LockState { off, normal, legend, foggy, cold, dark, dimension, snow };

  engine::Handle<engine::Animator> myAnim;
  float time_day = 1800;
  // On the sea map: x-min, y-min, width, height.
  engine::Vec4 rect_foggy{0}, rect_cold{0}, rect_dark{0}, rect_endplace{0};
  engine::Handle<engine::ParticleSystem> particle_coldfog, particle_dark, particle_snow;

  LockState lockState() const { return lock_; }
  // The time is a share of the day: 0 is morning, 0.3 noon, 0.58 dusk and 0.78 midnight.
  void Set_LockState(LockState state, float time);
  void Unset_LockState();
  void Refresh_Sec();

  void State_Normal() { show(LockState::normal); }
  void State_Legend() { show(LockState::legend); }
  void State_Foggy() { show(LockState::foggy); }
  void State_Cold() { show(LockState::cold); }
  void State_Dark() { show(LockState::dark); }
  void State_Dimension() { show(LockState::dimension); }
  void State_Snow() { show(LockState::snow); }

  void wake() override;

 private:
  LockState preset_here() const;
  void show(LockState preset);

  LockState lock_ = LockState::off;
};

// Holds the sky in one preset, for composing a scene.
class anim_ambient_manualChanger : public engine::Component {
 public:
  engine::Handle<anim_ambient> animAmbient;
  anim_ambient::LockState state = anim_ambient::LockState::normal;
  float time = 0;

  void update() override;
};

}  // namespace reeflark
