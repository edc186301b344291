#pragma once

#include "ui/kit/cell.h"

namespace reeflark {

// The ladder of ranks, with what each one opens.
class ui_win_rewards_rank : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  std::vector<int> ranks;
  kit::List<int> pool;
};

}  // namespace reeflark
