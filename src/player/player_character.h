/*
 * Keeps two progress records and offers them through two sets of getters. The plain getters and
 * all the setters follow current_info and so change their meaning when the player travels, while
 * the base_ and parallel_ getters read a fixed record. Code whose result must not depend on the
 * current dimension needs the latter.
 */
#pragma once

#include "player/player_model.h"

namespace reeflark {

// Rank, level and rod: one record for each dimension. Unlocks go by base_rank, wherever the player is.
class player_character : public player_model {
 public:
  // The defaults describe a new character, so assigning {} to a record starts it over.
  struct info {
    int rank = 0;
    int lv = 1;
    int rod_lv = 1;
    float exp = 0;

    void set(int new_rank, int new_lv, int new_rod_lv, float new_exp) {
      *this = {new_rank, new_lv, new_rod_lv, new_exp};
    }
  };

  info info_base;
  info info_parallel;

  info& current_info();
  const info& current_info() const;

  int rank() const { return current_info().rank; }
  int lv() const { return current_info().lv; }
  int rod_lv() const { return current_info().rod_lv; }
  float exp() const { return current_info().exp; }
  // The setters store what they are given. Limits such as MAX_RANK and the level cap are applied
  // by the callers, as Add_Rank and Godmod_Set_Rank do.
  void set_rank(int value) { current_info().rank = value; }
  void set_lv(int value) { current_info().lv = value; }
  void set_rod_lv(int value) { current_info().rod_lv = value; }
  void set_exp(float value) { current_info().exp = value; }

  int base_rank() const { return info_base.rank; }
  int base_lv() const { return info_base.lv; }
  int base_rod_lv() const { return info_base.rod_lv; }
  float base_exp() const { return info_base.exp; }
  int parallel_rank() const { return info_parallel.rank; }
  int parallel_lv() const { return info_parallel.lv; }
  int parallel_rod_lv() const { return info_parallel.rod_lv; }
  float parallel_exp() const { return info_parallel.exp; }

  float exp_need() const;
  void Add_Exp(float exp_input);
  void Add_Lv();
  void Add_Rank();
  // Part of starting a new parallel run; info_base is not touched.
  void reset_parallel_character() { info_parallel = {}; }

  double dps_character() const;
  float dps_rod_mult(int rodLv) const;
  double dps_rod(int rodLv) const;
  double dps_total() const { return dps_character() + dps_rod(rod_lv()); }

  bool rod_canUpgrade() const;
  void rod_Upgrade();

  void Set_Skin_hat() const;
  void Set_Skin_rod() const;

  void Godmod_Set_Rank(int rank);
  void Godmod_Set_Lv_Max();
  void Godmod_Rod_Max();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
