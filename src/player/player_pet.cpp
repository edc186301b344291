/*
 * Keeps two level and experience tracks for the pet and picks one by the dimension the player is
 * in. The accessors hide that choice, so the gains and the damage multiplier follow the current
 * track, while Load, Save and the reset address the fields directly.
 */
#include "player/player_pet.h"

#include "devtools/godmod.h"
#include "player/experience.h"
#include "player/player_enhance.h"
#include "player/player_quest.h"
#include "presentation/actors/anim_pet.h"
#include "presentation/anim.h"

namespace reeflark {

int player_pet::lv() const { return in_parallel() ? lv_parallel : lv_base; }

float player_pet::exp() const { return in_parallel() ? exp_parallel : exp_base; }

void player_pet::set_lv(int value) { (in_parallel() ? lv_parallel : lv_base) = value; }

void player_pet::set_exp(float value) { (in_parallel() ? exp_parallel : exp_base) = value; }

float player_pet::exp_need() const { return exp_need_at(lv()); }

bool player_pet::isActivated() const { return player::ins->quest->Is_Completed_Quest(balance().pet_need_quest); }

float player_pet::dps_mult() const {
  const float enhanced = 1 + player::ins->enhance->Get_stat_now("enhance_pet");
  // The 1 is added last, outside the product: a base of 0.1, an enhancement of 1.5 and level 4
  // give 0.1 * 1.5 * 4 + 1 = 1.6.
  return balance().pet_dps_mult * enhanced * static_cast<float>(lv()) + 1;
}

void player_pet::Add_Exp(float exp_input) {
  if (isActivated() && lv() < level_cap()) gain_exp(*this, exp_input);
}

void player_pet::Add_Lv() {
  if (!isActivated()) return;
  anim::ins->pet->Upgrade();
  // The level cap is not consulted here; the addition stops at the largest int instead of wrapping
  // round.
  set_lv(engine::saturating_add(lv(), 1));
}

void player_pet::reset_parallel_pet() {
  lv_parallel = 1;
  exp_parallel = 0;
}

void player_pet::Godmod_Lv_Max() {
  if (godmod::isGodmod()) set_lv(level_cap());
}

void player_pet::Load(const engine::Json& save) {
  const engine::Json& section = save["pet"];
  lv_base = at_least_first_level(section["base"]["lv"].as_int(1));
  exp_base = section["base"]["exp"].as_float();
  lv_parallel = at_least_first_level(section["parallel"]["lv"].as_int(1));
  exp_parallel = section["parallel"]["exp"].as_float();
}

void player_pet::Save(engine::Json& save) {
  engine::Json& section = new_section(save, "pet");
  section.edit("base").set("lv", lv_base).set("exp", exp_base);
  section.edit("parallel").set("lv", lv_parallel).set("exp", exp_parallel);
}

}  // namespace reeflark
