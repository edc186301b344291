#pragma once

#include "engine/scene/node.h"

namespace reeflark {

// Steps back and shifts the picture up while a bottom page is open, so that the boat stays in view above it.
class cam_page_framing : public engine::Component {
 public:
  engine::Vec3 offset{0};
  float tilt = 0;
  float lens_shift = 0;

  void late_update() override;

 private:
  float progress_ = 0;
};

}  // namespace reeflark
