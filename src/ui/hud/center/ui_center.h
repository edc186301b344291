#pragma once

#include "ui/kit/view.h"

namespace reeflark {

class ui_center_charge;
class ui_center_pin;
class ui_center_sonar;

// The part of the HUD that follows the fishing loop, and stays in view during a fight.
class ui_center : public ui_view {
 public:
  ui_center_charge* charge = nullptr;
  ui_center_pin* pin = nullptr;
  ui_center_sonar* sonar = nullptr;

 private:
  void Build(kit::Ui root) override;
};

}  // namespace reeflark
