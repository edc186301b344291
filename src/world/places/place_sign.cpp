/*
 * Hides the sign and stops its touches while a page is open.
 */
#include "world/places/place_sign.h"

#include "engine/scene/registry.h"
#include "engine/widgets/widget.h"
#include "ui/ui.h"
#include "ui/ui_global_tab.h"

namespace reeflark {

void place_sign::late_update() {
  // 0 already counts as an open page; without a tab bar none is open.
  const bool page_open = ui::ins && ui::ins->tab_bottom && ui::ins->tab_bottom->page_opened() >= 0;
  auto& group = node().get_or_add<engine::Group>();
  group.alpha = page_open ? 0 : 1;
  group.takes_touches = !page_open;
}

ENGINE_COMPONENT(place_sign) {}

}  // namespace reeflark
