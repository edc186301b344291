#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// Pays once for telling others about the game. It takes the player's word for it.
class ui_win_share : public ui_win_base {
 public:
  void Refresh_UI() override;
  void on_enable() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* text_reward = nullptr;
};

}  // namespace reeflark
