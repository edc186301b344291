/*
 * Fills the main HUD layer with its side, center, top and rest parts.
 */
#include "app/scene/interface.h"
#include "ui/hud/center/ui_center.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/side/ui_side.h"
#include "ui/hud/top/screensaver.h"
#include "ui/hud/top/ui_top.h"
#include "ui/ui.h"

namespace reeflark {

void build_hud(const InterfaceLayers& layers) {
  const kit::Ui layer = layers.main_hud;
  layer.add<ui_side>("side");
  // The interface root keeps a pointer to this part alone; the others are just added to the layer.
  layers.root.center = layer.add<ui_center>("center");
  layer.add<ui_top>("top").top(hud::kTopBarHeight);
  layer.add<ui_top_screensaver>("rest").size(24).at(At::bottom_right, kit::kMargin, hud::kLevelStripY - 2);
}

}  // namespace reeflark
