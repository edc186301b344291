#pragma once

#include "player/player_model.h"

namespace reeflark {

// The pet levels up beside the character, under the character's cap, once its quest is done.
class player_pet : public player_model {
 public:
  int lv_base = 1;
  int lv_parallel = 1;
  float exp_base = 0;
  float exp_parallel = 0;

  int lv() const;
  float exp() const;
  void set_lv(int value);
  void set_exp(float value);

  float exp_need() const;
  bool isActivated() const;
  float dps_mult() const;

  void Add_Exp(float exp_input);
  void Add_Lv();
  void reset_parallel_pet();

  void Godmod_Lv_Max();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
