#include "app/scene/interface.h"
#include "ui/ui.h"
#include "ui/ui_win.h"
#include "ui/windows/ui_win_alchemy.h"
#include "ui/windows/ui_win_mastery.h"

namespace reeflark {

void build_windows(const InterfaceLayers& layers) {
  const kit::Ui& windows = layers.windows;
  ui_win& manager = *layers.root.window;
  manager.alchemy = windows.add<ui_win_alchemy>("win_alchemy").hidden();
  manager.mastery = windows.add<ui_win_mastery>("win_mastery").hidden();
}

}  // namespace reeflark
