#pragma once

#include "engine/animation/animator.h"
#include "presentation/actors/prefab_ship.h"
#include "presentation/actors/skin_model.h"

namespace reeflark {

// The ship's model, whose anchors everything aboard follows.
class anim_ship : public engine::Component {
 public:
  // None until the save is loaded.
  prefab_ship* myObj_prefab() const { return prefab_.get(); }

  void wake() override;

 private:
  void Refresh_Skin();
  void Refresh_Move();

  skin_model model_;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<prefab_ship> prefab_;
};

// The ship that is afloat, if there is one yet.
prefab_ship* shown_ship();

}  // namespace reeflark
