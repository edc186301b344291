#pragma once

#include "ui/kit/view.h"

namespace reeflark {

// Stands where a rewarded video would play: a few seconds of a fish going by, and then the reward.
class ui_video_card : public ui_view {
 public:
  void update() override;

 private:
  void Build(kit::Ui root) override;
  void Build_Picture(const kit::Ui& frame);

  engine::Node* card_ = nullptr;
  engine::Node* fish_ = nullptr;
  kit::Bar* progress_ = nullptr;
  ui_button* finish_ = nullptr;
  float played_ = 0;
};

}  // namespace reeflark
