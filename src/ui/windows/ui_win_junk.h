#pragma once

#include "data/data_fwd.h"
#include "ui/kit/cell.h"
#include "ui/ui_win_base.h"

namespace reeflark {

// The purse: every currency that the player has met, against its maximum.
class ui_win_junk : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<const data_currency_element*> cells;
};

}  // namespace reeflark
