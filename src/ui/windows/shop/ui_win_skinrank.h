#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// The tailor's: raises the ranks of skins that were bought with gems.
class ui_win_skinrank : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<const data_skin_element*> cells;
  HyperText* text_gem = nullptr;
  engine::Toggle* toggle_filter = nullptr;
  engine::Node* obj_noSkin = nullptr;
};

}  // namespace reeflark
