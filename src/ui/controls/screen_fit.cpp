#include "ui/controls/screen_fit.h"

#include "engine/host/device.h"
#include "engine/widgets/canvas.h"

namespace reeflark {

void DragThresholdInitializer::start() {
  engine::input().drag_threshold = float(engine::to_int(dragThresholdCM * engine::device().dpi / inchToCm));
}

void ui_safearea_topbottom::Refresh() {
  const engine::Device& device = engine::device();
  if (device.safe_insets == last_insets_ && device.screen_size == last_screen_) return;
  last_insets_ = device.safe_insets;
  last_screen_ = device.screen_size;
  if (const auto* canvas = node().get_in_parents<engine::Canvas>()) {
    node().get_or_add<engine::Rect>().fill(device.safe_insets * inward_ / canvas->pixels_per_unit());
  }
}

}  // namespace reeflark
