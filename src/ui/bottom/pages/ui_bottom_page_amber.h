#pragma once

#include "ui/bottom/ui_bottom_page.h"

namespace reeflark {

// The places that amber upgrades, with the ways to get there.
class ui_bottom_page_amber : public ui_bottom_page {
 public:
  void Refresh_UI() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* text_amber = nullptr;
  engine::Node* obj_essence = nullptr;
  engine::Image* img_farm = nullptr;
  engine::Node* img_farm_glow = nullptr;
};

}  // namespace reeflark
