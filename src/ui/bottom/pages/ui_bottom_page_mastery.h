#pragma once

#include "data/data_fwd.h"
#include "ui/bottom/ui_bottom_page.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The masteries that can be learned now, or all of them.
class ui_bottom_page_mastery : public ui_bottom_page {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<const data_mastery_element*> pool;
  engine::Toggle* toggle_showAll = nullptr;
  engine::Node* panel_empty = nullptr;
};

}  // namespace reeflark
