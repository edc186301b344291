/*
 * Estimates the damage dealt before a fish's time runs out and compares it with the fish's life,
 * to judge bosses and to choose how far to cast.
 */
#include "playtest/autoplay/strength.h"

#include <algorithm>
#include <cmath>

#include "data/data_fish.h"
#include "gameplay/fish_choice.h"
#include "gameplay/game_fish.h"
#include "player/player_turret.h"
#include "player/shortcuts.h"
#include "playtest/autoplay/finger.h"

namespace reeflark::playtest {
namespace {

double damage_in(float seconds) {
  const player& me = *player::ins;
  // Full tapping speed is scaled down to the rate that Finger allows.
  double damage = me.character->dps_total() / data_setting::TPS_MAX * Finger::kTapsPerSecond * seconds;
  for (const player_turret* turret : me.turret) {
    // A shot due exactly at the end is left out: in 10 seconds, a term of 3 gives three shots and
    // a term of 5 gives one.
    damage += turret->damage() * (std::ceil(seconds / balance().turret[turret->no].attack_term) - 1);
  }
  // The average effect of criticals: a rate of 0.2 with a multiplier of 3 gives 1.4.
  return damage * (1 + std::min(me.status.crit_rate(), 1.0F) * (me.status.crit_mult() - 1));
}

}  // namespace

double odds_against(const data_fish_element& fish, int lv) {
  return damage_in(fish.time()) / game_fish::life_of(fish, lv);
}

float best_charge() {
  constexpr int kNotches = 8;
  constexpr double kComfortable = 1.1;
  const auto normal = std::ranges::find(data::ins->fish->list, data_fish::Type::nor, &data_fish_element::type);
  const double damage = damage_in((*normal)->time());

  // Tries the longest cast first and takes the first whose fish leaves a tenth of damage to spare.
  // If even 2/8 is too much, 1/8 is used untested.
  for (int notch = kNotches; notch > 1; --notch) {
    const float charge = static_cast<float>(notch) / kNotches;
    if (damage >= kComfortable * game_fish::life_of(**normal, level_reached_by(charge))) return charge;
  }
  return 1.0F / kNotches;
}

}  // namespace reeflark::playtest
