#pragma once

#include "ui/kit/cell.h"

namespace reeflark {

// The ladder of ranks, with what each one opens.
class ui_win_rewards_rank : public ui_view {
 public:
  // None until the tab has first been opened.
  static inline engine::Handle<ui_win_rewards_rank> ins;

  // Only adds the rows that are missing, as this list is long and changes only with the rank.
  void Refresh_UI() override;
  void Refresh_Target_UI(int current_rank);

 private:
  void Build(kit::Ui root) override;

  kit::List<int> pool;
};

}  // namespace reeflark
