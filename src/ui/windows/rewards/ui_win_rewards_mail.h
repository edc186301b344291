#pragma once

#include "player/player_mail.h"
#include "ui/kit/cell.h"

namespace reeflark {

class ui_win_rewards_mail : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::List<player_mail::Mail> pool;
  engine::Node* panel_empty = nullptr;
};

}  // namespace reeflark
