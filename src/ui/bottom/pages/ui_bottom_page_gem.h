#pragma once

#include "data/data_fwd.h"
#include "ui/bottom/ui_bottom_page.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The relics, and the pieces gathered for each.
class ui_bottom_page_gem : public ui_bottom_page {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<const data_relic_element*> pool;
};

}  // namespace reeflark
