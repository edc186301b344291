#pragma once

#include "ui/ui_win_base.h"

namespace reeflark {

// Opens and closes the door to the parallel dimension, or makes it easier.
class ui_win_parallel : public ui_win_base {
 public:
  void Refresh_UI() override;

 private:
  void Build(kit::Ui root) override;

  HyperText* text_difficulty_now = nullptr;
  HyperText* text_door = nullptr;
  HyperText* text_difficulty_record = nullptr;
  HyperText* text_amberMult = nullptr;
  ui_button* button_open = nullptr;
  ui_button* button_close = nullptr;
  ui_button* button_downgrade = nullptr;
};

}  // namespace reeflark
