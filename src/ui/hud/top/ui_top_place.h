#pragma once

#include "ui/kit/kit.h"

namespace reeflark {

// Where the ship is or is going, and what waits there. It opens the sea map.
class ui_top_place : public ui_view {
 public:
  void Refresh_UI() override;
  void Refresh_Sec() override;

 private:
  void Build(kit::Ui root) override;

  ui_button* button = nullptr;
  HyperText* text_place = nullptr;
  HyperText* text_timeLeft = nullptr;
  engine::Image* img_map = nullptr;
  engine::Image* img_placeState = nullptr;
  engine::Node* img_quest = nullptr;
  engine::Node* icon_notice = nullptr;
};

}  // namespace reeflark
