#pragma once

#include "data/data_rank_unlock_info_holder.h"
#include "ui/kit/cell.h"
#include "ui/popups/popup_view.h"

namespace reeflark {

// The new rank, the fish that it brings and what it unlocks.
class ui_popup_rank : public popup_view {
 public:
  void Open(int target_rank);

 private:
  void Build(kit::Ui root) override;

  HyperText* text_rank = nullptr;
  HyperText* text_fish_stat = nullptr;
  engine::Node* panel_contents = nullptr;
  kit::List<RankUnlockObject> pool;
};

}  // namespace reeflark
