#pragma once

#include "data/data_fwd.h"
#include "ui/kit/view.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace reeflark {

class player_place_element;

// A behaviour on a place's scenery. It stores no progress: it is a view of the player's models with controls of its
// own.
class prefab_place : public ui_view {
 public:
  const data_place_element* place = nullptr;

  void on_enable() override;
  void on_disable() override;

 protected:
  // A load replaces the entry, so it is looked up at each use.
  player_place_element& myPlace() const;
  // After a load: whatever was under way belonged to another save, and ends unpaid.
  virtual void Refresh_Initiate() {}
};

}  // namespace reeflark
