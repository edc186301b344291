#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"

namespace reeflark {

// A hidden spot's marker: it lights up as the sonar's pulse passes over it, and fades again.
class prefab_map_hidden : public ui_cell<const data_hidden_element*> {
 public:
  engine::Image* img_icon = nullptr;

  void Instantiate() override;
  void Refresh_Sonar();
  void late_update() override;

 private:
  void Build(kit::Ui root) override;
  engine::Routine IE_Glow();
};

}  // namespace reeflark
