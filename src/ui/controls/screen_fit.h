// Fit the interface to the device's screen.
#pragma once

#include "engine/widgets/rect.h"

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
  // In pixels.
  static engine::Bounds GetSafeArea();
  void ApplySafeArea(const engine::Bounds& area);

  void start() override { Refresh(); }
  void update() override { Refresh(); }

 protected:
  float inward_ = 1;

 private:
  engine::Bounds lastSafeArea;
};

// Lets a child of such a panel reach the screen's edges again.
class ui_safearea_topbottom_ignore : public ui_safearea_topbottom {
 public:
  ui_safearea_topbottom_ignore() { inward_ = -1; }
};

}  // namespace reeflark
