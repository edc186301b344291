#pragma once

#include <vector>

#include "world/places/prefab_place_upgradable.h"

namespace reeflark {

class place_ambience;

// A legend place. It rains there while the legend fish waits; at its last level, essence can summon a greater fish.
class prefab_place_legend : public prefab_place_upgradable {
 public:
  std::vector<engine::Handle<engine::Node>> obj_lv;
  engine::Handle<engine::Node> obj_legend_upgrade;
  engine::Handle<ui_button> button_upgrade;
  engine::Handle<engine::Animator> myAnim;
  engine::Handle<place_ambience> rain_sound;
  engine::Handle<engine::ParticleSystem> particle_rain;

  void Refresh_UI() override;
  void OnClick() override;
  void Upgrade() override;
  void update() override;

 private:
  void Refresh_Initiate() override { cor.stop(); }
  engine::Routine IE_Upgrade();
  bool legend_is_here() const;
  bool offers_essence() const;

  engine::RoutineHandle cor;
};

}  // namespace reeflark
