#pragma once

#include "engine/scene/component.h"

namespace reeflark {

// The back key closes the topmost thing that is open, and at last asks whether to quit.
class game_input_esc : public engine::Component {
 public:
  void update() override;
};

}  // namespace reeflark
