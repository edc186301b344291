#pragma once

#include "ui/kit/view.h"

namespace reeflark {

class ui_fish_panel;

// Shows the panel that suits the hooked fish for as long as the fight lasts.
class ui_fish : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  const ui_fish_panel* panel_for_now() const;

  ui_fish_panel* Panel_Default = nullptr;
  ui_fish_panel* Panel_Legend = nullptr;
  ui_fish_panel* Panel_Infinite = nullptr;
};

}  // namespace reeflark
