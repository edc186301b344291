#pragma once

#include "ui/popups/popup_view.h"

namespace reeflark {

// Offers a legend catch's amber a second time for watching a video, while the bonus time lasts.
class ui_popup_legend : public popup_view {
 public:
  void Open(double amber, engine::Vec3 position);
  void Click_Ads();

  void update() override;

 private:
  void Build(kit::Ui root) override;

  double num_amber = 0;
  engine::Vec3 effect_pos{0};
  HyperText* text_popup_legend_amber = nullptr;
  HyperText* text_popup_legend_time = nullptr;
  kit::Bar* bar_time = nullptr;
};

}  // namespace reeflark
