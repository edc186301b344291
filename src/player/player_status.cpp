/*
 * Combines bonuses from skins, farm, monuments, relics, quest groups, mastery, skills and the
 * timed buff into the numbers gameplay uses. It keeps no state: each call reads the other models
 * through player::ins, which must therefore be set up first. Small helpers turn each source into a
 * factor or a sum, the per-source methods expose them singly, and exp_mult and gold_mult multiply
 * them together.
 */
#include "player/player_status.h"

#include "data/data_skill.h"
#include "gameplay/game.h"
#include "gameplay/game_character.h"
#include "player/player_farm.h"
#include "player/player_mastery.h"
#include "player/player_pet.h"
#include "player/player_place.h"
#include "player/player_quest_group.h"
#include "player/player_relic.h"
#include "player/player_skill.h"
#include "player/player_skin.h"
#include "player/player_www.h"
#include "player/shortcuts.h"

namespace reeflark {
namespace {

constexpr float kCritMultBase = 1.5F;

// Unlike the helpers below, this returns the bare sum without adding 1. Where it is used as a
// factor, a sum of 0 makes the whole product 0.
float monument(std::string_view name) { return player::ins->place->at(name).Get_Stat_Sum(); }
float relic(std::string_view name) { return 1 + player::ins->relic->Get_stat_now(name); }
float farm(data_farm::Type slot) { return 1 + player::ins->farm->Get_status_sum(slot); }
float quest_groups() { return 1 + player::ins->quest_group->Get_Buff_Stat_Sum(); }

float sonar_range(float base, float per_level) {
  const auto mastery = static_cast<float>(player::ins->mastery->level("mastery_sonar"));
  return base * (per_level * mastery + 1) * player::ins->skill->Get_mult_now(data::ins->skill->speed());
}

}  // namespace

double player_status::dps_mult() const { return monument("place_monument_dps") * player::ins->pet->dps_mult(); }
float player_status::crit_rate() const { return monument("place_monument_critrate"); }
// The monument adds to the base instead of multiplying it: a sum of 0.3 gives 1.8.
float player_status::crit_mult() const { return monument("place_monument_critdmg") + kCritMultBase; }
float player_status::buff_mult_now() const { return player::ins->www->Check_Buff() ? BUFF_MULT : 1; }

float player_status::exp_mult_skin() const { return player::ins->skin->factor(data_skin::Type::hat); }
float player_status::exp_mult_farm() const { return farm(data_farm::Type::dock); }
float player_status::exp_mult_monument() const { return monument("place_monument_exp"); }
float player_status::exp_mult_relic() const { return relic("relic_000"); }
float player_status::exp_mult_questgroup() const { return quest_groups(); }

// The sources multiply, so 1.2 from one and 1.5 from another give 1.8, not 1.7. The quest group
// factor and the timed buff also enter gold_mult, so a change to either moves both.
float player_status::exp_mult() const {
  return exp_mult_skin() * exp_mult_farm() * exp_mult_monument() * exp_mult_relic() * exp_mult_questgroup() *
         buff_mult_now();
}

float player_status::gold_mult_skin() const { return player::ins->skin->factor(data_skin::Type::hair); }
float player_status::gold_mult_farm() const { return farm(data_farm::Type::main); }
float player_status::gold_mult_monument() const { return monument("place_monument_gold"); }
float player_status::gold_mult_relic() const { return relic("relic_001"); }
float player_status::gold_mult_questgroup() const { return quest_groups(); }

float player_status::gold_mult() const {
  return gold_mult_skin() * gold_mult_farm() * gold_mult_monument() * gold_mult_relic() * gold_mult_questgroup() *
         buff_mult_now();
}

double player_status::boosted_gold(int lv) const {
  const double gold = data_setting::Get_gold(lv);
  const float single = static_cast<float>(gold) * gold_mult();
  // A float tops out near 3.4e38, so gold of 3e38 with a factor of 1.5 becomes infinite in single
  // precision. The product is then taken again in double, which still holds it.
  return std::isfinite(single) ? single : gold * gold_mult();
}

// The same haste value also speeds up the play clock in player_time.
float player_status::trace_mult() const { return player::ins->skill->Get_mult_now(data::ins->skill->haste()); }

// Two percent of the rank's top level, kept between 5 and 36: a top level of 100 gives 2, raised
// to 5; 1000 gives 20; 5000 gives 100, cut to 36. The lower bound also keeps the divisor in
// exp_overLv_penalty above zero.
int player_status::overLv_maxDiff_now() const {
  const int share = engine::floor_to_int(static_cast<float>(balance().max_lv()) * OVERLV_MAX_RATE);
  return std::clamp(share, OVERLV_MIN, OVERLV_MAX);
}

int player_status::overLv_max_now() const { return engine::saturating_add(balance().max_lv(), overLv_maxDiff_now()); }

// Falls in a straight line from 1 at the top level to 0 at the overrun limit. With a top level of
// 100 the limit is 105, so level 102 earns (105 - 102) / 5 = 0.6. The early return at the limit
// keeps higher levels from going negative.
float player_status::exp_overLv_penalty() const {
  const int lv = player::ins->character->lv();
  if (lv <= balance().max_lv()) return 1;
  if (lv >= overLv_max_now()) return 0;
  return static_cast<float>(overLv_max_now() - lv) / static_cast<float>(overLv_maxDiff_now());
}

bool player_status::sonar_enabled() const { return base_rank() >= balance().sonar_rank; }

float player_status::sonar_distance() const {
  return sonar_range(balance().sonar_distance_base, balance().sonar_distance_mult);
}

float player_status::sonar_reach() const { return sonar_range(balance().sonar_reach_base, balance().sonar_reach_mult); }

float player_status::mana_regen_mult() const { return relic("relic_004"); }
float player_status::mana_regen() const { return mana_regen_mult() * MANA_REGEN_BASE; }

int player_status::rampage_maxLv() const {
  return engine::saturating_add(player::ins->mastery->level("mastery_rampage_max"), RAMPAGE_MAXLV_BASE);
}

float player_status::rampage_mult_perLv() const { return relic("relic_002") * RAMPAGE_STAT_MULT; }

// Level 0 gives exactly 1. With a relic factor of 1, level 4 gives 0.05 * 4 + 1 = 1.2.
float player_status::rampage_mult_now() const {
  return rampage_mult_perLv() * static_cast<float>(game::ins->character->rampage_lv()) + 1;
}

float player_status::balloon_mult() const { return player::ins->skin->factor(data_skin::Type::inven); }

}  // namespace reeflark
