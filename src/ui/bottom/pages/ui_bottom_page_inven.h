#pragma once

#include "ui/bottom/ui_bottom_page.h"

namespace reeflark {

class ui_bottom_page_inven_cell;

// The bag. A tap sells an item or hands it over; a long press locks it.
class ui_bottom_page_inven : public ui_bottom_page {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;
  void button_SellAll() const;

  std::vector<ui_bottom_page_inven_cell*> cells;
  engine::Node* pos_sellAll = nullptr;
  engine::Node* panel_autolock = nullptr;
  engine::Toggle* toggle_autolock = nullptr;
  HyperText* text_hint = nullptr;
};

}  // namespace reeflark
