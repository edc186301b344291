#pragma once

#include <vector>

#include "engine/animation/particle_system.h"
#include "world/fish/attacker.h"

namespace reeflark {

class place_field_045_fish_spawner;

// The figure who lives at field 045 and joins its boss fights, by throwing toys that turn into small fish.
class place_field_045_anim_manager : public engine::Component {
 public:
  enum class manager_state { sleep, idle, fighting, fight_failed, fight_success };

  engine::Handle<engine::Animator> boss_animator;
  engine::Handle<place_field_045_fish_spawner> fish_spawner;
  std::vector<engine::Handle<engine::Node>> toy_attatch_points;
  engine::Handle<engine::Node> fish_spawn_position;
  engine::Handle<engine::Node> fish_float_box;
  engine::Handle<engine::ParticleSystem> boom_particle;
  manager_state state = manager_state::sleep;

  void throw_toy();
  void destroy_toy_and_summon_fish();
  void play_boom_particle() { boom_particle->play(); }
  void after_fight_done();

  void update() override;
  void on_destroy() override;

 private:
  void follow_the_fight();

  std::vector<int> toy_spawned_list;
};

class place_045_state_fight : public attack_timer {
 public:
  place_045_state_fight() : attack_timer("fight_to_shot") {}
};

// Lets the next state take up the figure's sway where this one leaves it.
class CycleOffsetStateMachine : public engine::StateHook {
 public:
  void on_state_update(engine::Animator& animator, const engine::StateInfo& state) override;
};

}  // namespace reeflark
