#pragma once

#include "data/data_fwd.h"
#include "ui/bottom/ui_bottom_page.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The enhance stats, bought with what the parallel dimension's bosses pay.
class ui_bottom_page_dimension : public ui_bottom_page {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<const data_enhance_element*> pool;
};

}  // namespace reeflark
