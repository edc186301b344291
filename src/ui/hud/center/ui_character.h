#pragma once

#include "ui/kit/kit.h"

namespace reeflark {

// The strip above the tab bar: level, experience and the play clock.
class ui_character : public ui_view {
 public:
  void Refresh_UI() override;
  void Refresh_Sec() override;
  void update() override;

 private:
  void Build(kit::Ui root) override;

  kit::Bar* bar_exp = nullptr;
  HyperText* text_lv = nullptr;
  HyperText* text_time = nullptr;
  engine::Node* icon_up = nullptr;
  float exp_shown = 0;
  float exp_target = 0;
  int seconds_shown_ = -1;
};

}  // namespace reeflark
