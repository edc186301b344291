#pragma once

#include "ui/bottom/ui_bottom_page.h"

namespace reeflark {

// The rod, the turrets and the pet.
class ui_bottom_page_gold : public ui_bottom_page {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* text_tps = nullptr;
  HyperText* text_dps = nullptr;
};

}  // namespace reeflark
