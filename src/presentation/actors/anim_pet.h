/*
 * Pairs the stroll of deck_walk with animator flags that say whether the pet sleeps, walks or
 * fights; flag and set_flag let them through only while isActive is true.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "presentation/actors/deck_walk.h"

namespace reeflark {

// The cat. Until it has come aboard its flags read false and ignore what is written to them.
class anim_pet : public engine::Component, public deck_walk {
 public:
  engine::Handle<engine::Node> obj;
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::ParticleSystem> particle_lvUp;
  // Added on top of the stroll's offset, so a target shared with the angler has to be shifted by
  // it.
  engine::Vec3 offset_pet{0};
  // Brought up to date by the skin refresh.
  bool isActive = false;

  bool sleeping() const { return flag("sleeping"); }
  bool walking() const { return flag("walking"); }
  bool fighting() const { return flag("fighting"); }
  void set_sleeping(bool value) { set_flag("sleeping", value); }
  void set_walking(bool value) { set_flag("walking", value); }
  void set_fighting(bool value) { set_flag("fighting", value); }

  // This and fighting_fail need the fighting flag still set, so call them before clearing it.
  void fighting_success();
  void fighting_fail();
  void Upgrade();
  void ResetAndSleep();

  void wake() override;
  void update() override;
  void late_update() override;

 private:
  static constexpr float kFirstRest = 10;

  bool flag(std::string_view name) const;
  void set_flag(std::string_view name, bool value);
  void Refresh_Skin();
  void roam();
  void stand_on_deck();

  // Seconds of standing still before the next walk.
  float time_roam = kFirstRest;
};

}  // namespace reeflark
