/*
 * Computes the level ranges, prices, damage, life and experience share that the game's balance
 * rests on, and reads the tunable part of it from JSON. Most formulas multiply a base by a factor
 * raised to the level through grown(), while level_curve() turns a rank into levels. The rod and
 * turret prices both build on Get_gold(), so a change there moves them together. The static
 * formulas need only constants, but exp_lvDiff_max() and the methods after it read player::ins,
 * which has to be set before they run.
 */
#include "data/data_setting.h"

#include <algorithm>

#include "data/data.h"
#include "data/data_enhance.h"
#include "data/data_quest.h"
#include "data/loading/entry_reader.h"
#include "player/player.h"
#include "player/player_character.h"
#include "player/player_currency.h"
#include "player/player_place.h"

namespace reeflark {
namespace {

constexpr float kLowestLevelShare = 0.95F;
constexpr float kExpRangeShare = 0.75F;
constexpr int kExpRangeMin = 20;
constexpr double kCorrectionPerPotion = 0.0002;

// Zero steps give a factor of 1, so a formula built on this starts at its plain base.
float grown(float factor, int steps) { return engine::power(factor, static_cast<float>(steps)); }

// Rank 10 gives 1.1^10 * 10, about 25.9, and rank 11 about 31.4. Rank 0 gives 0.
float level_curve(int rank) { return grown(data_setting::lvMax_mult, rank) * static_cast<float>(rank); }

}  // namespace

double data_setting_turret::gold_need(int lv) const {
  // The turret's own factor is rounded to float before it meets the double from Get_gold().
  // Grouping the product differently would change the last digits of the price.
  return data_setting::Get_gold(lv) * static_cast<double>(gold_base * grown(gold_mult, lv));
}

int data_setting_turret::no() const {
  const std::vector<data_setting_turret>& turrets = data::ins->setting->turret;
  // Compares addresses, not contents, so only an element of the setting's own vector is found. A
  // copy of a turret gets -1.
  const auto found = std::ranges::find_if(turrets, [this](const data_setting_turret& other) { return &other == this; });
  return found == turrets.end() ? -1 : static_cast<int>(found - turrets.begin());
}

double data_setting::Get_dps_base(int lv) { return static_cast<float>(lv) * dps_base * grown(dps_mult, lv); }

double data_setting::Get_gold(int lv) { return grown(gold_mult, lv) * gold_base; }

// The top level of a rank is the curve of the next one: rank 10 gives 31. MAX_RANK has no next
// rank and uses its own curve, so ranks 46 and 47 share the same top.
int data_setting::Get_lvMax(int rank) { return engine::floor_to_int(level_curve(rank < MAX_RANK ? rank + 1 : rank)); }

// Starts a little under the curve so that neighbouring ranks overlap: rank 11 begins at 29, while
// rank 10 reaches 31.
int data_setting::Get_lvMin(int rank) { return engine::floor_to_int(level_curve(rank) * kLowestLevelShare); }

double data_setting::rod_gold_need(int lv) {
  return Get_gold(lv) * static_cast<double>(grown(rod_gold_mult, lv) * rod_gold_base);
}

double data_setting::Get_fish_life_base(int lv) {
  // Life follows the base damage of the same level and grows slightly faster. Level 1 gives 1.006
  // * 30.3 * 0.8, about 24.4.
  return static_cast<double>(grown(fish_life_mult, lv)) * Get_dps_base(lv) * fish_life_mult_base;
}

int data_setting::exp_lvDiff_max() const {
  const int rank = player::ins->character->rank();
  const int range = engine::to_int(static_cast<double>(Get_lvMax(rank)) - Get_lvMin(rank));
  // At rank 20 the levels run from 127 to 155, and 75% of that range of 28 is 21. At rank 10 the
  // range is 7, so the minimum of 20 applies. That minimum also keeps the divisor in Get_exp()
  // above zero.
  return std::max(engine::round_to_int(static_cast<float>(range) * kExpRangeShare), kExpRangeMin);
}

float data_setting::Get_exp(int lv, int lv_character) const {
  // A level equal to or above the character's counts as no difference and gives the full share of
  // 1.
  const int below = std::max(engine::to_int(static_cast<double>(lv_character) - lv), 0);
  const int limit = exp_lvDiff_max();
  if (below > limit) return 0;
  // The share falls with the square of the distance: with a limit of 20, a gap of 10 gives 0.25
  // and a gap of 20 gives 0.
  const float left = 1 - static_cast<float>(below) / static_cast<float>(limit);
  return left * left;
}

double data_setting::skill_potion_correction() const {
  // Each used potion adds 0.0002, so 1000 of them give 0.2, and the bonus stops growing at 5000.
  // With 0.2, skill_potion_mana() returns 36 instead of 30.
  return engine::clamp01(static_cast<float>(player::ins->currency->potion().num_used * kCorrectionPerPotion));
}

double data_setting::skill_potion_mana() const { return (skill_potion_correction() + 1) * skill_potion_mana_base; }

int data_setting::max_lv() const { return Get_lvMax(player::ins->character->rank()); }

float data_setting::place_special_002_rate() const {
  return place_special_002_min + place_special_002_mult * static_cast<float>(player::ins->place->special_002().rand);
}

void read(const engine::Json& json, data_setting_turret& turret) {
  entry_reader(json)
      .required("attack_term", turret.attack_term)
      .required("attack_split", turret.attack_split)
      .required("dps_base", turret.dps_base)
      .required("dps_mult", turret.dps_mult)
      .required("need_rank", turret.need_rank)
      .required("gold_base", turret.gold_base)
      .required("gold_mult", turret.gold_mult)
      .required("enhance", turret.enhance)
      .required("icon", turret.icon)
      .finish();
}

void read(const engine::Json& json, data_setting& setting) {
  // Only default_position may be left out, and it then keeps the value from the class. A new
  // required field must be added to the JSON as well, or reading fails.
  entry_reader(json)
      .optional("default_position", setting.default_position)
      .required("rod_dps_mult", setting.rod_dps_mult)
      .required("turret", setting.turret)
      .required("time_wait_min", setting.time_wait_min)
      .required("time_wait_max", setting.time_wait_max)
      .required("time_found", setting.time_found)
      .required("time_done", setting.time_done)
      .required("rampage_need_rank", setting.rampage_need_rank)
      .required("mastery_need_rank", setting.mastery_need_rank)
      .required("amber_need_rank", setting.amber_need_rank)
      .required("place_special_002_min", setting.place_special_002_min)
      .required("place_special_002_mult", setting.place_special_002_mult)
      .required("pet_need_quest", setting.pet_need_quest)
      .required("pet_dps_mult", setting.pet_dps_mult)
      .required("sonar_distance_base", setting.sonar_distance_base)
      .required("sonar_distance_mult", setting.sonar_distance_mult)
      .required("sonar_rank", setting.sonar_rank)
      .required("sonar_reach_base", setting.sonar_reach_base)
      .required("sonar_reach_mult", setting.sonar_reach_mult)
      .required("portal_need_mana_rate", setting.portal_need_mana_rate)
      .required("portal_rank", setting.portal_rank)
      .finish();
}

}  // namespace reeflark
