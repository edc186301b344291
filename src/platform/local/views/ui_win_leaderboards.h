#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// The local profile's best scores.
class ui_win_leaderboards : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* text_level = nullptr;
  HyperText* text_playtime = nullptr;
  HyperText* text_best_fish = nullptr;
};

}  // namespace reeflark
