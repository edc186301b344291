#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// The logbook: fish, mail, stories, ranks and records, in that order of tabs.
class ui_win_rewards : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  engine::Node* icon_mail_new = nullptr;
  engine::Node* icon_questgroup_new = nullptr;
  engine::Node* icon_records_new = nullptr;
};

}  // namespace reeflark
