// Fit the interface to the device's screen.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace reeflark {

class DragThresholdInitializer : public engine::Component {
 public:
  static constexpr float inchToCm = 2.54F;

  float dragThresholdCM = 0.3F;

  void start() override;
};

// Keeps the rectangle on its node, which fills its parent, clear of notches and rounded corners.
class ui_safearea_topbottom : public engine::Component {
 public:
  void Refresh();

  void start() override { Refresh(); }
  void update() override { Refresh(); }

 protected:
  float inward_ = 1;

 private:
  engine::Vec4 last_insets_{0};
  glm::ivec2 last_screen_{0};
};

// Lets a child of such a panel reach the screen's edges again.
class ui_safearea_topbottom_ignore : public ui_safearea_topbottom {
 public:
  ui_safearea_topbottom_ignore() { inward_ = -1; }
};

}  // namespace reeflark
