#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// Shows the recipe of the place, or the farm's parts while none of them is being built.
class ui_bottom_sub_craft : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* panel_craft = nullptr;
  engine::Node* panel_farm = nullptr;
};

}  // namespace reeflark
