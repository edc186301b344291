#pragma once

#include "data/data_fish.h"
#include "ui/kit/cell.h"
#include "ui/popups/popup_view.h"

namespace reeflark {

// The endless fish's record counting up, with its rewards lighting as they are passed. It pays none of them.
class ui_popup_infinite : public popup_view {
 public:
  void Open(int origin, int target);

  int lv_now = 0;

 private:
  void Build(kit::Ui root) override;
  engine::Routine IE_Count(int lv_target);

  HyperText* text_lv = nullptr;
  kit::List<const data_fish_infinite_element::LvRewardPair*> pool;
  engine::RoutineHandle count_;
};

}  // namespace reeflark
