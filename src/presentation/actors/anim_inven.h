#pragma once

#include "presentation/actors/skin_model.h"

namespace reeflark {

// The bag on deck.
class anim_inven : public engine::Component {
 public:
  void wake() override;
  void late_update() override;

 private:
  skin_model model_;
};

}  // namespace reeflark
