/*
 * Declares a fish that drops a volley of shards, and the two animator states around it. The fight
 * state hands "fight_attack" to attack_timer, and the attack state's entry hook calls
 * SummonProjectiles.
 */
#pragma once

#include <string>

#include "engine/animation/particle_system.h"
#include "world/fish/attacker.h"

namespace reeflark {

// The legend that rains shards on the boat.
class prefab_fish_legend_essence : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> sparkParticle;
  engine::Handle<engine::ParticleSystem> fireflowerParticle;
  float projectileSummonDelay = 2;
  std::string projectile_front;
  engine::Handle<engine::Node> fall_projectile_summon_range;
  // Units per second along x and y; a negative y falls.
  engine::Vec2 projectFallSpeed{0};
  float fallProjectSummonOffsetTime = 0;
  int fallProjectileCount = 0;

  // Each call starts a routine of its own, without looking for one still running.
  void SummonProjectiles() { start_routine(IE_Attack()); }

 private:
  engine::Routine IE_Attack();
  void drop_projectile() const;
  bool volley_cancelled() const;
};

class fish_legend_essence_fight_state : public attack_timer {
 public:
  fish_legend_essence_fight_state() : attack_timer("fight_attack") {}
};

class fish_legend_essence_fight_attack_state : public engine::StateHook {
 public:
  void on_state_enter(engine::Animator& animator, const engine::StateInfo& state) override;
};

}  // namespace reeflark
