#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "presentation/actors/deck_walk.h"

namespace engine {
class LineRenderer;
}

namespace reeflark {

class fishing_rod;
class skin_slot;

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
  engine::Handle<fishing_rod> rod;
  engine::Handle<skin_slot> hat_parent;
  engine::Handle<engine::LineRenderer> rod_line;
  engine::Handle<engine::Node> rod_float;  // where the line is tied to the float, in flight and afloat
  engine::Vec3 rod_pos_base{0};            // where the line ends while neither fish nor float is shown
  engine::Handle<engine::ParticleSystem> particle_lvUp;

  bool isFront = true;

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
  bool line_out_ = false;
};

// On the angler's face, which is switched off while his back is turned.
class anim_character_body : public engine::Component {
 public:
  void on_enable() override { report(true); }
  void on_disable() override { report(false); }

 private:
  void report(bool front);
};

}  // namespace reeflark
