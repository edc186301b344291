#pragma once

#include "world/places/prefab_place_upgradable.h"

namespace reeflark {

// A monument, whose levels are bought with amber and paid for at once.
class prefab_place_monument : public prefab_place_upgradable {
 public:
  engine::Handle<HyperText> text_lv;
  engine::Handle<engine::ParticleSystem> particle_upgrade;

  void Refresh_UI() override;
  void OnClick() override;
  void Upgrade() override;
};

}  // namespace reeflark
