#pragma once

#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// The tutorials that can be read again. The list is made when the window opens, and then stands still.
class ui_win_tutorial : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<int> pool_group;
};

}  // namespace reeflark
