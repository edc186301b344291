#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// Who is signed in, and the way to everything that goes by that account.
class ui_win_profile : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* text_name = nullptr;
  HyperText* text_id = nullptr;
  engine::Node* button_sign_in = nullptr;
};

}  // namespace reeflark
