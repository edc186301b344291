/*
 * Declares the harbor's shop view; the node pointers stay null until Build fills them, so
 * Refresh_UI depends on Build having run.
 */
#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The skins that this harbor sells.
class ui_bottom_sub_harbor : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* panel = nullptr;
  engine::Node* panel_scrollRect = nullptr;
  engine::Node* panel_soldout = nullptr;
  HyperText* text_gem = nullptr;
  kit::List<const data_skin_element*> cells;
};

}  // namespace reeflark
