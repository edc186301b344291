#pragma once

#include "engine/input/input.h"

namespace reeflark {

// The whole screen as one tap target, under every layer: with the interface hidden nothing else takes touches.
class cam_screensaver : public engine::Raycaster, public engine::PointerHandler {
 public:
  void OnClick();

  engine::Node* hit(engine::Vec2 /*screen_point*/) const override { return &node(); }
  void on_pointer_click(const engine::Pointer& /*pointer*/) override { OnClick(); }
};

}  // namespace reeflark
