#pragma once

#include <optional>

#include "data/data_fwd.h"
#include "ui/hud/hud_parts.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The running quests, main line first. A row opens its quest.
class ui_quest : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  std::optional<hud::ShortList> list;
  kit::List<const data_quest_element*> cell_pool;
};

// For developers: logs the state of each running quest group at every redraw.
class ui_side_questgroup_temp : public ui_view {
 public:
  void Refresh_UI() override;
};

}  // namespace reeflark
