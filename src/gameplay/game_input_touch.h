#pragma once

#include "engine/input/input.h"

namespace reeflark {

// The sea: a touch surface behind everything else, which hands one touch at a time to the fishing loop.
class game_input_touch : public engine::Raycaster, public engine::PointerHandler {
 public:
  game_input_touch() { order = -10; }

  bool isTouching = false;

  void on_pointer_down(const engine::Pointer& pointer) override;
  void on_pointer_up(const engine::Pointer& pointer) override;

  engine::Node* hit(engine::Vec2 screen_point) const override;
};

}  // namespace reeflark
