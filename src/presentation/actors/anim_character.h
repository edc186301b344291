#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "presentation/actors/deck_walk.h"

namespace engine {
class LineRenderer;
}

namespace reeflark {

class angler_outfit;

// The angler: animations, the idle walk, the fishing line and what is worn.
class anim_character : public engine::Component, public deck_walk {
 public:
  enum class state {
    sleep,
    sleep_to_idle,
    idle,
    charge,
    shot,
    found,
    initiate_success,
    initiate_fail,
    fight,
    fight_success,
    fight_fail,
    done_success,
    done_fail,
    wait_to_idle,
  };

  engine::Handle<engine::Animator> animator;
  engine::Handle<angler_outfit> outfit;
  engine::Handle<engine::LineRenderer> rod_line;
  engine::Handle<engine::Node> rod_position;
  engine::Vec3 rod_pos_base{0};  // where the line ends while no fish is shown
  engine::Handle<engine::ParticleSystem> particle_lvUp;

  void Anim_Play(state animation);
  float Anim_Length() const;
  void Anim_Set_tps(float num);
  void Anim_Set_charge(float num);
  void LookAt(float x);
  void LookAt(engine::Vec3 target) { LookAt(target.x); }
  void Set_Side(bool front);

  void wake() override;
  void late_update() override;

 private:
  void Refresh_Init();
  void Refresh_UI();
  void Refresh_Skin();
  engine::Routine IE_Roam();

  engine::RoutineHandle roam_;
};

}  // namespace reeflark
