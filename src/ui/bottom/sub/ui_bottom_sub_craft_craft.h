#pragma once

#include "data/value_pairs.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The progress on the recipe of the place, with what it still needs.
class ui_bottom_sub_craft_craft : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void Build_Farm_Header(kit::Ui row);

  engine::Node* panel_farm = nullptr;
  engine::Image* img_icon = nullptr;
  HyperText* text_name = nullptr;
  HyperText* text_info = nullptr;
  ui_button* button_farm_select = nullptr;
  HyperText* text_lv = nullptr;
  HyperText* text_stat = nullptr;
  kit::Bar* img_rate = nullptr;
  ui_button* button_done = nullptr;
  kit::List<ItemNeedOwnPair> pool;
};

}  // namespace reeflark
