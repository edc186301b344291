#pragma once

#include "data/data_fish.h"
#include "ui/kit/cell.h"

namespace reeflark {

// The fish book of the dimension that the player is in, one kind of fish at a time.
class ui_win_rewards_fish : public ui_view {
 public:
  void Set_Type(data_fish::Type shown);
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  data_fish::Type type = data_fish::Type::nor;
  kit::Options* buttons = nullptr;
  kit::List<const data_fish_element*> cells;
  engine::Node* cell_parent = nullptr;
  engine::Node* panel_empty = nullptr;
  kit::Bar* bar_found = nullptr;
};

}  // namespace reeflark
