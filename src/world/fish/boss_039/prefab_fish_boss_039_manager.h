/*
 * Declares a boss whose legs take taps during a strike, and two animator state classes that go
 * with it. Taps on either leg run through the same private touch_leg, told apart by the flinch
 * trigger passed in, and one counter serves both legs. The wait state hands "prepare_attack" to
 * attack_timer, while the prepare state overrides the hook for state entry.
 */
#pragma once

#include "engine/animation/particle_system.h"
#include "world/fish/attacker.h"
#include "world/fish/boss_039/boss_039_attack_type.h"

namespace reeflark {

class boss_039_emissive_manager;

// The boss that strikes back. A strike costs fight time, unless the raised leg is tapped often enough first.
class prefab_fish_boss_039_manager : public engine::Component {
 public:
  engine::Handle<engine::Node> leftLegTouchbox, rightLegTouchbox;
  engine::Handle<engine::Node> UILeftAttackWarning, UIRightAttackWarning;
  engine::Handle<engine::ParticleSystem> onLeftAttackParticle, onRightAttackParticle;
  engine::Handle<engine::Node> amber_base, amber_parallel;
  int attackCancelTouchCount = 3;
  float timeDecreaseAmountWhenAttacked = 0;

  void activateTouchCollider(Boss_039_Attack_Type attackType);
  void attack_success(Boss_039_Attack_Type attackType);
  void onPlayerTouchLeftLeg() { touch_leg("attack_left_touch"); }
  void onPlayerTouchRightLeg() { touch_leg("attack_right_touch"); }
  // Dereferences animator, so that handle has to be set before the call.
  void initialize_done() { animator->set_trigger("initialize_done"); }
  void fight_done();

  void wake() override;

 private:
  void touch_leg(std::string_view flinch_trigger);
  void end_strike();

  engine::Handle<boss_039_emissive_manager> emissiveManager;
  engine::Handle<engine::Animator> animator;
  int currentTouchCount = 0;
};

class boss_039_state_wait : public attack_timer {
 public:
  boss_039_state_wait() : attack_timer("prepare_attack") {}
};

class boss_039_state_prepareattack : public engine::StateHook {
 public:
  void on_state_enter(engine::Animator& animator, const engine::StateInfo& state) override;
};

}  // namespace reeflark
