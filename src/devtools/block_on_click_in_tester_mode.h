#pragma once

#include "engine/input/input.h"

namespace reeflark {

// In a tester build, takes the place of the button on its node and explains why that does nothing.
class BlockOnClickInTesterMode : public engine::Component, public engine::PointerHandler {
 public:
  void start() override;
  void on_pointer_click(const engine::Pointer& pointer) override;
};

}  // namespace reeflark
