/*
 * Turns physical measures of the device into interface units once at start for dragging, and again
 * whenever the safe area changes for panels.
 */
#include "ui/controls/screen_fit.h"

#include "engine/host/device.h"
#include "engine/widgets/canvas.h"

namespace reeflark {

void DragThresholdInitializer::start() {
  // Scales with pixel density: 0.3 cm at 254 dpi comes to about 30 pixels.
  engine::input().drag_threshold = float(engine::to_int(dragThresholdCM * engine::device().dpi / inchToCm));
}

engine::Bounds ui_safearea_topbottom::GetSafeArea() {
  const engine::Vec4 insets = engine::device().safe_insets;
  return {{insets.x, insets.y}, engine::Vec2(engine::device().screen_size) - engine::Vec2(insets.z, insets.w)};
}

void ui_safearea_topbottom::Refresh() {
  if (const engine::Bounds area = GetSafeArea(); area != lastSafeArea) ApplySafeArea(area);
}

void ui_safearea_topbottom::ApplySafeArea(const engine::Bounds& area) {
  lastSafeArea = area;
  const auto* canvas = node().get_in_parents<engine::Canvas>();
  if (!canvas) return;
  const engine::Vec4 insets(area.min, engine::Vec2(engine::device().screen_size) - area.max);
  // Insets are in pixels and the rectangle in canvas units, so 60 pixels at 2 per unit become 30;
  // a negative inward_ pushes the edges outward instead.
  node().get_or_add<engine::Rect>().fill(insets * inward_ / canvas->pixels_per_unit());
}

}  // namespace reeflark
