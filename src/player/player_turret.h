/*
 * Declares a turret model whose number and skin slot are fixed at construction.
 */
#pragma once

#include "data/data_skin.h"
#include "player/player_model.h"

namespace reeflark {

// One turret's level in each dimension.
class player_turret : public player_model {
 public:
  player_turret(int number, data_skin::Type skin_slot) : no(number), skinType(skin_slot) {}

  // Selects the turret's tuning and animation and is also its key in the save, so renumbering
  // turrets would swap their stored levels.
  const int no;
  const data_skin::Type skinType;
  int lv_base = 1;
  int lv_parallel = 1;

  const data_setting_turret& tuning() const;
  int lv() const;
  void set_lv(int value);
  bool canUse() const;
  float dps_mult(int level) const;
  double dps(int level) const;
  // Of one attack.
  double damage() const;

  bool canUpgrade() const;
  void Upgrade();
  void reset_parallel_turret() { lv_parallel = 1; }

  void Godmod_LvMax();

  void Load(const engine::Json& save) override;
  void Save(engine::Json& save) override;
};

}  // namespace reeflark
