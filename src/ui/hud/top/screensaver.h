#pragma once

#include "ui/kit/kit.h"

namespace reeflark {

// The first press hides the sea, and the second the interface as well.
class ui_top_screensaver : public ui_view {
 public:
  static void OnClick();

 private:
  void Build(kit::Ui root) override;
};

// Keeps the screensaver's caption drifting up and down about where it was placed, so that it does not burn into the
// screen.
class ui_screensaver_text_mover : public engine::Component {
 public:
  void start() override;
  void update() override;

 private:
  engine::Vec2 initial_position{0};
};

}  // namespace reeflark
