/*
 * Turns the game loop's state into the figure's own state on every update and passes it to the
 * animator as a number. While a boss or infinite fish is on, the state follows the fight. Throwing
 * a toy records its kind, and a later call turns the recorded kinds into small fish, provided the
 * figure is still fighting. The list of kinds joins those two steps, so it is emptied when they
 * are spent and when the fight ends.
 */
#include "world/fish/field_045/place_field_045_anim_manager.h"

#include "core/my_debug.h"
#include "data/data_fish.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "gameplay/game.h"
#include "gameplay/game_fish.h"
#include "world/fish/field_045/place_field_045_fish_spawner.h"

namespace reeflark {

ENGINE_COMPONENT(place_field_045_anim_manager) {
  using T = place_field_045_anim_manager;
  type.field("boss_animator", &T::boss_animator)
      .field("fish_spawner", &T::fish_spawner)
      .field("toy_attatch_points", &T::toy_attatch_points)
      .field("fish_spawn_position", &T::fish_spawn_position)
      .field("fish_float_box", &T::fish_float_box)
      .field("boom_particle", &T::boom_particle)
      .method("throw_toy", &T::throw_toy)
      .method("destroy_toy_and_summon_fish", &T::destroy_toy_and_summon_fish)
      .method("play_boom_particle", &T::play_boom_particle);
}

// The registered names differ from the attack_timer members they set, so data for this state has
// to say min_shot_term and max_shot_term.
ENGINE_COMPONENT(place_045_state_fight) {
  type.field("min_shot_term", &attack_timer::nextAttackTimeOffsetMin)
      .field("max_shot_term", &attack_timer::nextAttackTimeOffsetMax);
}

ENGINE_COMPONENT(CycleOffsetStateMachine) {}

void place_field_045_anim_manager::update() {
  if (!game::ins) return;
  const game::state loop = game::ins->state_now();
  if (loop == game::state::shot || loop == game::state::wait) state = manager_state::idle;

  const data_fish_element* fish = game::ins->fish->fish();
  if (fish && (fish->type == data_fish::Type::boss || fish->type == data_fish::Type::infinite)) follow_the_fight();

  // The animator receives the enum's position, as in 2 for fighting, so reordering manager_state
  // changes what its transitions see.
  boss_animator->set_int("game_state", static_cast<int>(state));
  MyDebug::Log(fmt::format("Game State : {}", engine::enum_name(state)));
}

void place_field_045_anim_manager::follow_the_fight() {
  switch (game::ins->state_now()) {
    case game::state::initiate:
      // The fight case lifts only sleep, so a fight that begins with auto_() on stays at
      // fight_failed and its toys bring no fish.
      state = game::ins->auto_() ? manager_state::fight_failed : manager_state::fighting;
      break;
    case game::state::fight:
      // The ship has arrived in the middle of the fight.
      if (state == manager_state::sleep) state = manager_state::fighting;
      break;
    case game::state::fightDone:
      state = game::ins->success() ? manager_state::fight_success : manager_state::fight_failed;
      // Runs again on every update while fightDone lasts; the repeats find the list already empty.
      after_fight_done();
      break;
    default: break;
  }
}

void place_field_045_anim_manager::throw_toy() {
  constexpr int kMostToys = 3;
  constexpr int kToyKinds = 3;
  engine::Random& random = engine::world().random;
  // The draw is cut to the attach points there are: a 3 with two points throws 2, and with no
  // points the loop does not run.
  const int count = std::min<int>(random.range(1, kMostToys + 1), std::ssize(toy_attatch_points));
  for (int index = 0; index < count; ++index) {
    const int kind = random.range(0, kToyKinds);
    fish_spawner->get_toy_object(kind, *toy_attatch_points[index]);
    toy_spawned_list.push_back(kind);
  }
}

void place_field_045_anim_manager::destroy_toy_and_summon_fish() {
  // The list is emptied before the state test, so kinds thrown in a fight that has since ended
  // cannot turn up in the next one. The toys themselves hide when their attach point does.
  const std::vector<int> kinds = std::exchange(toy_spawned_list, {});
  if (state != manager_state::fighting) return;
  for (const int kind : kinds)
    fish_spawner->get_fish_object(kind, fish_spawn_position->world_position(), *fish_float_box);
}

void place_field_045_anim_manager::after_fight_done() {
  fish_spawner->fight_done();
  toy_spawned_list.clear();
}

void place_field_045_anim_manager::on_destroy() { engine::log_info("Destroy"); }

void CycleOffsetStateMachine::on_state_update(engine::Animator& animator, const engine::StateInfo& state) {
  animator.set_float("idle_cycle_offset", state.normalized_time);
}

}  // namespace reeflark
