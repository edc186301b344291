/*
 * Holds the numbers that prices, levels and damage are derived from, split into compile-time
 * constants and fields filled from JSON by the read() functions. The static formulas can be called
 * at any time, since they use the constants alone. The const methods also depend on the player's
 * state, so their results can change between calls.
 */
#pragma once

#include <string>
#include <vector>

#include "data/data_fwd.h"
#include "engine/base/math.h"
#include "engine/json/json.h"

namespace reeflark {

class data_setting_turret {
 public:
  float attack_term = 1;  // seconds between attacks
  int attack_split = 1;
  float dps_base = 0;
  float dps_mult = 0;
  int need_rank = 0;
  float gold_base = 1;
  float gold_mult = 1;
  // Refers to an entry that the entry store owns, and is null until the turret has been read.
  const data_enhance_element* enhance = nullptr;
  std::string icon;

  // The price is Get_gold(lv) times the turret's own gold_base and gold_mult^lv, so both growth
  // rates compound.
  double gold_need(int lv) const;
  // Its index among the turrets, or -1.
  int no() const;
};

// The balance: constants, the tuning of content/SO/setting.json, and the formulas built on both.
// The single-precision steps of the formulas show on screen, so they are part of the rules.
class data_setting {
 public:
  static constexpr float dps_base = 30;
  static constexpr float dps_mult = 1.01F;
  static constexpr float gold_base = 10;
  static constexpr float gold_mult = 1.02F;
  static constexpr float EXP_NEED_BASE = 4.8F;
  static constexpr float EXP_NEED_MULT = 1.005F;
  static constexpr float rod_gold_base = 8;
  static constexpr float rod_gold_mult = 1.008F;
  static constexpr float lvMax_mult = 1.1F;
  static constexpr float fish_life_mult_base = 0.8F;
  static constexpr float fish_life_mult = 1.006F;
  static constexpr int TPS_MAX = 5;
  static constexpr int TPS_OVER = 2;
  static constexpr double skill_potion_mana_base = 30;
  // Get_lvMax() looks one rank ahead only below this value.
  static constexpr int MAX_RANK = 47;

  engine::Vec2 default_position{401, 176};
  float rod_dps_mult = 0;
  std::vector<data_setting_turret> turret;
  float time_wait_min = 0;
  float time_wait_max = 0;
  float time_found = 0;
  float time_done = 0;
  int rampage_need_rank = 0;
  int mastery_need_rank = 0;
  int amber_need_rank = 0;
  float place_special_002_min = 0;
  float place_special_002_mult = 0;
  const data_quest_element* pet_need_quest = nullptr;
  float pet_dps_mult = 0;
  float sonar_distance_base = 0;
  float sonar_distance_mult = 0;
  int sonar_rank = 0;
  float sonar_reach_base = 0;
  float sonar_reach_mult = 0;
  float portal_need_mana_rate = 0;
  int portal_rank = 0;

  static double Get_dps_base(int lv);
  static double Get_gold(int lv);
  static int Get_lvMax(int rank);
  static int Get_lvMin(int rank);
  static double rod_gold_need(int lv);
  static double Get_fish_life_base(int lv);

  // These read the player's state.
  int exp_lvDiff_max() const;
  // A share from 0 to 1, not an amount: 1 when lv is not below lv_character, and 0 once the gap
  // reaches exp_lvDiff_max().
  float Get_exp(int lv, int lv_character) const;
  double skill_potion_correction() const;
  double skill_potion_mana() const;
  int max_lv() const;
  float place_special_002_rate() const;
};

// These overloads must stay in the namespace of their types, because entry_reader finds them
// through the type of the value that it fills.
void read(const engine::Json& json, data_setting_turret& turret);
void read(const engine::Json& json, data_setting& setting);

}  // namespace reeflark
