/*
 * Declares the mail tab, a view with a long list of mails and a panel for when there are none.
 */
#pragma once

#include "player/player_mail.h"
#include "ui/kit/long_list.h"
#include "ui/kit/view.h"

namespace reeflark {

class ui_win_rewards_mail : public ui_view {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  kit::LongList<player_mail::Mail>* pool = nullptr;
  engine::Node* panel_empty = nullptr;
};

}  // namespace reeflark
