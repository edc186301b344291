#pragma once

#include <vector>

#include "engine/input/input.h"

namespace reeflark {

// A developer's key for taking pictures: U hides the interface, and shows it again.
class cam_wideshot : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Component>> cams_toHide;
  bool now = false;

  void update() override {
    if (!engine::input().key_down("u")) return;
    for (const engine::Handle<engine::Component>& layer : cams_toHide) {
      if (layer) layer->set_enabled(now);
    }
    now = !now;
  }
};

}  // namespace reeflark
