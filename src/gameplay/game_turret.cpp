/*
 * Fires one turret slot during a fight: IE_fight counts down the attack term and starts an
 * IE_attack for each volley, which spreads the turret's damage over its hits through
 * game::Fight_Attack.
 */
#include "gameplay/game_turret.h"

#include "core/refresher.h"
#include "engine/scene/world.h"
#include "gameplay/fishing_rules.h"
#include "gameplay/game.h"
#include "player/player_turret.h"
#include "player/shortcuts.h"
#include "presentation/actors/anim_turret.h"
#include "presentation/anim.h"

namespace reeflark {

void game_turret::wake() { Refresher::Initiate.add(this, &game_turret::Refresh_Init); }

void game_turret::Init_Fight() {
  if (player::ins->turret[no]->canUse()) start_routine(IE_fight());
}

engine::Routine game_turret::IE_fight() {
  const float term = balance().turret[no].attack_term;
  float wait_time = term;
  while (game::ins->state_now() == game::state::fight) {
    co_await engine::next_frame();
    wait_time -= engine::delta_time();
    if (wait_time > 0) continue;

    action_attack.raise();
    anim::ins->turret[no]->Anim_Play(anim_turret::State::attack);
    start_routine(IE_attack());
    // Adding instead of resetting carries the overshoot along: -0.02 with a term of 2 gives 1.98.
    wait_time += term;
  }
}

engine::Routine game_turret::IE_attack() {
  constexpr float kBetweenHits = 0.1F;
  const int hits = balance().turret[no].attack_split + 1;
  // An attack_split of 2 makes three hits, so 30 damage lands as 10 each.
  const double damage = player::ins->turret[no]->damage() / hits;
  for (int hit = 0; hit < hits; ++hit) {
    game::ins->Fight_Attack(damage, next_hit_is_critical(crit_now));
    co_await engine::seconds(kBetweenHits);
  }
}

}  // namespace reeflark
