#pragma once

#include "presentation/actors/skin_model.h"

namespace reeflark {

class prefab_turret;
class Projectile;

// One turret slot of the ship.
class anim_turret : public engine::Component {
 public:
  enum class State { attack, upgrade };

  int no = 0;
  engine::Handle<prefab_turret> prefab;

  void Anim_Play(State state);

  // Puts the slot's selected turret under `mount`, folded up while the slot is locked.
  static prefab_turret* dress(int slot, skin_model& model, engine::Node& mount);

  void wake() override;
  void late_update() override;

 private:
  void Refresh_Skin();

  skin_model model_;
};

// On a turret's model, for its attack clip to fire with.
class anim_turret_projectile : public engine::Component {
 public:
  engine::Handle<Projectile> projectile;

  void Shot();
};

}  // namespace reeflark
